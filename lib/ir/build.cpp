// Construction helpers: the pieces the linearizer and the optimizer make over
// and over (instructions, pseudos, constants, phi sources and phi nodes,
// blocks and the branches between them).
#include <vector>

#include "ir/ir.h"

position current_pos;
uint32_t register_counter, phi_counter, block_counter;
// Symbol and undefined pseudos print without a number; theirs is a creation
// serial (negative for symbols), so that every pseudo of a function has a
// key of its own by which passes can order operands the same way every run.
static uint32_t symbol_pseudo_counter, undef_counter;

// Constants are interned by value, in an open-addressed table: a function
// of generated code may use a hundred thousand distinct constants. The
// table remembers the slots it filled, so that dropping a function's
// records empties those alone, not a table grown for the largest function.
namespace {

struct constant_table {
	std::vector<pseudo_t> slots;   // null: an empty slot
	std::vector<size_t> filled;

	size_t home(int64_t value) const
	{
		return size_t((uint64_t(value) * 0x9e3779b97f4a7c15ull) >> 24) & (slots.size() - 1);
	}
	pseudo_t *slot_for(int64_t value)
	{
		size_t mask = slots.size() - 1;
		size_t i = home(value);
		while (slots[i] && slots[i]->value != value)
			i = (i + 1) & mask;
		return &slots[i];
	}
	void put(pseudo_t p)
	{
		pseudo_t *slot = slot_for(p->value);
		*slot = p;
		filled.push_back(size_t(slot - slots.data()));
	}
	void grow()
	{
		std::vector<pseudo_t> kept;
		kept.reserve(filled.size());
		for (size_t i : filled)
			kept.push_back(slots[i]);
		slots.assign(slots.empty() ? 256 : slots.size() * 2, nullptr);
		filled.clear();
		for (pseudo_t p : kept)
			put(p);
	}
	void clear()
	{
		for (size_t i : filled)
			slots[i] = nullptr;
		filled.clear();
	}
};

constant_table constants;

} // namespace

static uint32_t size_of_type(const symbol *type)
{
	if (!type || type->bit_size < 0)
		return 0;
	return uint32_t(type->bit_size);
}

instruction *make_insn(int opcode, symbol *type)
{
	instruction *insn = __alloc_instruction(0);
	insn->opcode = opcode;
	insn->size = size_of_type(type);
	insn->pos = current_pos;
	insn->type = type;
	return insn;
}

void append_insn(entrypoint *ep, instruction *insn)
{
	basic_block *bb = ep->active_block;
	if (!bb)
		return;
	insn->bb = bb;
	add_ptr_list(&bb->insns, insn);
}

void add_operand_use(instruction *insn, pseudo_t *slot, pseudo_t p)
{
	*slot = p;
	if (!has_use_list(p))
		return;
	pseudo_user *user = __alloc_pseudo_user(0);
	user->insn = insn;
	user->userp = slot;
	add_ptr_list(&p->users, user);
}

basic_block *new_block(entrypoint *ep, position pos)
{
	basic_block *bb = __alloc_basic_block(0);
	bb->pos = pos;
	bb->owner = ep;
	bb->number = block_counter++;
	return bb;
}

void add_edge(basic_block *from, basic_block *to)
{
	add_ptr_list(&to->parents, from);
	add_ptr_list(&from->children, to);
}

static void append_branch(entrypoint *ep, basic_block *target)
{
	basic_block *from = ep->active_block;
	instruction *br = make_insn(OP_BR, nullptr);
	br->bb_true = target;
	add_edge(from, target);
	append_insn(ep, br);
}

void start_block(entrypoint *ep, basic_block *bb)
{
	basic_block *active = ep->active_block;
	if (active && !block_is_closed(active))
		append_branch(ep, bb);
	ep->active_block = bb;
	add_ptr_list(&ep->blocks, bb);
}

void branch_to(entrypoint *ep, basic_block *target)
{
#ifndef NDEBUG
	// A second terminator would leave edges that the block's own
	// terminator does not name.
	corvel_assert(!ep->active_block || !block_is_closed(ep->active_block),
	              "void branch_to(struct entrypoint *, struct basic_block *)");
#endif
	if (ep->active_block)
		append_branch(ep, target);
	ep->active_block = nullptr;
}

pseudo_t symbol_pseudo(entrypoint *ep, symbol *sym)
{
	if (!sym)
		return void_pseudo;
	if (sym->pseudo)
		return sym->pseudo;
	pseudo_t p = __alloc_pseudo(0);
	p->number = -int32_t(++symbol_pseudo_counter);
	p->type = PSEUDO_SYM;
	p->symbol = sym;
	p->ident = sym->ident;
	sym->pseudo = p;
	add_ptr_list(&ep->symbol_pseudos, p);
	return p;
}

pseudo_t alloc_pseudo(instruction *def)
{
	pseudo_t p = __alloc_pseudo(0);
	p->type = PSEUDO_REG;
	p->number = int32_t(++register_counter);
	p->def = def;
	return p;
}

pseudo_t intern_constant_pseudo(int64_t value)
{
	if ((constants.filled.size() + 1) * 2 > constants.slots.size())
		constants.grow();
	pseudo_t *slot = constants.slot_for(value);
	if (*slot)
		return *slot;
	pseudo_t p = __alloc_pseudo(0);
	p->type = PSEUDO_VAL;
	p->value = value;
	constants.put(p);
	return p;
}

namespace {

allocator *const ir_allocators[] = {
	&entrypoint_allocator, &basic_block_allocator, &instruction_allocator,
	&multijmp_allocator,   &pseudo_allocator,      &pseudo_user_allocator,
	&asm_rules_allocator,  &asm_constraints_allocator, &ptrmap_allocator,
};

// While one function's IR is kept apart, the list allocator hands out nodes
// from chunks of their own and the run's lists wait here.
allocator run_lists;
bool lists_apart;

void drop_ir_records()
{
	for (allocator *a : ir_allocators)
		drop_all_allocations(a);
	constants.clear();
}

} // namespace

bool release_ir_after_use;

void drop_ir()
{
	// A fatal error may have left a function's lists apart; they go too,
	// and the run's lists are the list allocator's again.
	if (lists_apart) {
		drop_all_allocations(&ptr_list_allocator);
		ptr_list_allocator = run_lists;
		lists_apart = false;
	}
	drop_ir_records();
}

void keep_function_ir_apart()
{
	if (!release_ir_after_use || lists_apart)
		return;
	lists_apart = true;
	run_lists = ptr_list_allocator;
	ptr_list_allocator = allocator{ run_lists.name, nullptr, run_lists.alignment, run_lists.chunk_size,
	                                nullptr, 0, 0, 0 };
}

void release_function_ir(entrypoint *ep)
{
	if (!ep || !lists_apart)
		return;
	release_symbol_pseudos(ep);
	for (symbol *label : ep->labels)
		label->label_block = nullptr;
	if (ep->name && ep->name->entrypoint == ep)
		ep->name->entrypoint = nullptr;
	clear_cse_table();
	drop_ir_records();
	drop_all_allocations(&ptr_list_allocator);
	ptr_list_allocator = run_lists;
	lists_apart = false;
}

pseudo_t new_undef_pseudo()
{
	pseudo_t p = __alloc_pseudo(0);
	p->type = PSEUDO_UNDEF;
	p->number = int32_t(++undef_counter);
	return p;
}

instruction *make_phi_source(pseudo_t value, symbol *type)
{
	instruction *insn = make_insn(OP_PHISOURCE, type);
	pseudo_t phi = __alloc_pseudo(0);
	phi->type = PSEUDO_PHI;
	phi->number = int32_t(++phi_counter);
	phi->def = insn;
	insn->target = phi;
	add_operand_use(insn, &insn->phi_src, value);
	return insn;
}

pseudo_t append_phi_source(basic_block *bb, pseudo_t value, symbol *type)
{
	if (!bb)
		return void_pseudo;
	instruction *insn = make_phi_source(value, type);
	insn->bb = bb;
	add_ptr_list(&bb->insns, insn);
	return insn->target;
}

instruction *make_phi_node(basic_block *bb, symbol *type, ident *id)
{
	instruction *phi = make_insn(OP_PHI, type);
	pseudo_t target = alloc_pseudo(phi);
	target->ident = id;
	phi->target = target;
	phi->bb = bb;
	return phi;
}

void place_phi_node(basic_block *bb, instruction *phi)
{
	for (auto it = walk(bb->insns); it; ++it) {
		if ((*it)->opcode != OP_PHI) {
			it.insert_before(phi);
			return;
		}
	}
	add_ptr_list(&bb->insns, phi);
}

void place_phi_nodes(basic_block *bb, instruction *const *phis, size_t count)
{
	if (!count)
		return;
	for (auto it = walk(bb->insns); it; ++it) {
		if ((*it)->opcode != OP_PHI) {
			for (size_t i = 0; i < count; i++)
				it.insert_before(phis[i]);
			return;
		}
	}
	for (size_t i = 0; i < count; i++)
		add_ptr_list(&bb->insns, phis[i]);
}

instruction *add_variable_phi(basic_block *bb, symbol *var)
{
	instruction *phi = make_variable_phi(bb, var);
	place_phi_node(bb, phi);
	return phi;
}

instruction *make_variable_phi(basic_block *bb, symbol *var)
{
	instruction *phi = __alloc_instruction(0);
	phi->opcode = OP_PHI;
	phi->size = size_of_type(var);
	phi->pos = current_pos;
	phi->type = var;
	pseudo_t target = alloc_pseudo(phi);
	target->ident = var->ident;
	phi->target = target;
	phi->bb = bb;
	return phi;
}

void insert_before_terminator(basic_block *bb, instruction *insn)
{
	instruction *last = pop_last(&bb->insns);
	add_ptr_list(&bb->insns, insn);
	if (last)
		add_ptr_list(&bb->insns, last);
}

void insert_select(basic_block *bb, instruction *br, instruction *phi_node, pseudo_t if_true, pseudo_t if_false)
{
	static const char prototype[] =
		"void insert_select(struct basic_block *, struct instruction *, struct instruction *, pseudo_t, pseudo_t)";
	instruction *select = make_insn(OP_SELECT, phi_node->type);
	corvel_assert(br->cond, prototype);
	add_operand_use(select, &select->src1, br->cond);
	pseudo_t target = phi_node->target;
	corvel_assert(target->def == phi_node, prototype);
	select->target = target;
	target->def = select;
	add_operand_use(select, &select->src2, if_true);
	add_operand_use(select, &select->src3, if_false);
	insert_before_terminator(bb, select);
	select->bb = bb;
}

int compare_pseudos(const pseudo *a, const pseudo *b)
{
	if (a == b)
		return 0;
	if (!a || !b)
		return a ? 1 : -1;
	if (a->type != b->type)
		return a->type < b->type ? -1 : 1;
	if (a->type == PSEUDO_VAL)
		return a->value < b->value ? -1 : a->value > b->value;
	if (a->number != b->number)
		return a->number < b->number ? -1 : 1;
	return 0;
}

uint64_t pseudo_key(const pseudo *p)
{
	if (!p)
		return 0;
	uint64_t low = p->type == PSEUDO_VAL ? uint64_t(p->value) : uint64_t(uint32_t(p->number));
	return (uint64_t(p->type) << 56) ^ low;
}
