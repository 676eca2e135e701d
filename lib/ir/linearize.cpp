// Linearization of functions and statements: the entry block with the
// stores of the arguments, every statement kind as blocks and branches,
// bodies with their return value, local initializers, and switches.
#include <utility>

#include "ir/ir.h"

namespace {

// The type a return-target symbol stands for, with its nodes stepped.
symbol *return_type_of(symbol *ret)
{
	return step_nodes(ret);
}

bool returns_value(symbol *ret)
{
	symbol *type = return_type_of(ret);
	return type && type != &void_ctype;
}

// Gives a label its block; the entry point lists the label, so that the
// label lets go of the block when the function's IR is released.
void set_label_block(entrypoint *ep, symbol *label, basic_block *bb)
{
	if (!label->label_block)
		add_ptr_list(&ep->labels, label);
	label->label_block = bb;
}

// The block of a label or jump-target symbol, made on first need.
basic_block *label_block_of(entrypoint *ep, symbol *label)
{
	if (!label->label_block)
		set_label_block(ep, label, new_block(ep, label->pos));
	return label->label_block;
}

// The return phi heads the return block; the first path that brings a
// value makes it.
instruction *return_phi(entrypoint *ep, symbol *ret)
{
	basic_block *bb = label_block_of(ep, ret);
	instruction *first = first_entry(bb->insns);
	if (first)
		return first;
	instruction *phi = make_insn(OP_PHI, ret);
	phi->target = alloc_pseudo(phi);
	phi->bb = bb;
	add_ptr_list(&bb->insns, phi);
	return phi;
}

// One path's value enters the return phi from the active block.
void add_return_source(entrypoint *ep, symbol *ret, pseudo_t value)
{
	instruction *phi = return_phi(ep, ret);
	pseudo_t source = append_phi_source(ep->active_block, value, ret);
	if (source == void_pseudo)
		return;
	source->ident = &return_ident;
	add_list_use(phi, &phi->phi_list, source);
	source->def->phi_node = phi;
}

// A block for a label reached in the flow: its own block, else the active
// block while that is still empty, else a new one.
void open_label_block(entrypoint *ep, symbol *label)
{
	basic_block *bb = label->label_block;
	if (!bb) {
		basic_block *active = ep->active_block;
		if (active && ptr_list_is_empty(active->insns)) {
			set_label_block(ep, label, active);
			return;
		}
		bb = new_block(ep, label->pos);
	}
	start_block(ep, bb);
	set_label_block(ep, label, bb);
}

void warn_if_bound(symbol *label, position pos)
{
	if (label && label->label_block)
		warning(pos, "label '%s' already bound", show_ident(label->ident));
}

void linearize_if(entrypoint *ep, statement *stmt)
{
	basic_block *bb_true = new_block(ep, stmt->pos);
	basic_block *bb_false = new_block(ep, stmt->pos);
	expression *cond = stmt->if_condition;
	if (!cond || !usable(cond->ctype))
		return;
	emit_condition_branch(ep, cond, bb_true, bb_false);
	start_block(ep, bb_true);
	linearize_stmt_node(ep, stmt->then_statement);
	if (stmt->else_statement) {
		basic_block *join = new_block(ep, stmt->pos);
		branch_to(ep, join);
		start_block(ep, bb_false);
		linearize_stmt_node(ep, stmt->else_statement);
		start_block(ep, join);
	} else {
		start_block(ep, bb_false);
	}
}

void linearize_return(entrypoint *ep, statement *stmt)
{
	symbol *ret = stmt->return_target;
	if (ret)
		label_block_of(ep, ret);
	pseudo_t value = linearize_expr_node(ep, stmt->return_value);
	if (!ep->active_block || !ret)
		return;
	if (returns_value(ret))
		add_return_source(ep, ret, value);
	branch_to(ep, ret->label_block);
}

// A body made by inlining: a marker after the inlined code names the
// function, the values of its arguments and the body's value.
pseudo_t linearize_inlined_call(entrypoint *ep, statement *stmt)
{
	instruction *call = make_insn(OP_CALL_INLINED, nullptr);
	append_all(stmt->inline_args, &ep->symbols);
	for (symbol *arg : stmt->inline_args)
		add_ptr_list(&call->call_args, linearize_declared_symbol(ep, arg));
	pseudo_t value = linearize_body_with_return(ep, stmt);
	call->target = value;
	call->callee = symbol_pseudo(ep, stmt->inline_function);
	basic_block *bb = ep->active_block;
	if (bb && ptr_list_is_empty(bb->insns))
		bb->pos = stmt->pos;
	append_insn(ep, call);
	return value;
}

pseudo_t linearize_compound(entrypoint *ep, statement *stmt)
{
	if (stmt->inline_function)
		return linearize_inlined_call(ep, stmt);
	pseudo_t value = void_pseudo;
	for (statement *s : stmt->statements)
		value = linearize_stmt_node(ep, s);
	return value;
}

// ---------------------------------------------------------------------------
// Switches
// ---------------------------------------------------------------------------

// A case value as the C value of its own type, then converted to the
// switch's type.
int64_t case_value(const expression *value, const symbol *switch_type)
{
	uint64_t bits = value->value;
	if (value->ctype)
		bits = uint64_t(value_in_type(value->ctype, bits));
	return value_in_type(switch_type, bits);
}

void add_jump(instruction *sw, basic_block *from, basic_block *to, int64_t begin, int64_t end)
{
	multijmp *jmp = __alloc_multijmp(0);
	jmp->target_block = to;
	jmp->begin = begin;
	jmp->end = end;
	add_ptr_list(&sw->jump_list, jmp);
	add_edge(from, to);
}

// One case label's entry: begin the smaller, end the larger of its bounds
// in the switch type's order.
void add_case_range(instruction *sw, basic_block *from, basic_block *to, int64_t lo, int64_t hi,
                    const symbol *switch_type)
{
	bool is_unsigned = !is_signed_type(switch_type);
	if (is_unsigned ? uint64_t(hi) < uint64_t(lo) : hi < lo)
		std::swap(lo, hi);
	if (lo <= hi) {
		add_jump(sw, from, to, lo, hi);
		return;
	}
	// An unsigned range across 2^63: two ordered halves.
	add_jump(sw, from, to, lo, INT64_MAX);
	add_jump(sw, from, to, INT64_MIN, hi);
}

void linearize_switch(entrypoint *ep, statement *stmt)
{
	basic_block *break_block = new_block(ep, stmt->pos);
	expression *expr = stmt->switch_expr;
	if (!expr || !expr->ctype)
		return;
	pseudo_t cond = linearize_expr_node(ep, expr);
	if (!ep->active_block)
		start_block(ep, new_block(ep, stmt->pos));
	basic_block *switch_block = ep->active_block;
	instruction *sw = make_insn(OP_SWITCH, expr->ctype);
	add_operand_use(sw, &sw->cond, cond);
	append_insn(ep, sw);
	ep->active_block = nullptr;

	basic_block *default_block = nullptr;
	symbol *cases = stmt->switch_cases;
	for (symbol *label : cases ? cases->symbols : symbol_list{}) {
		basic_block *bb = label_block_of(ep, label);
		statement *case_stmt = label->statement;
		if (!case_stmt)
			continue;
		expression *low = case_stmt->case_low;
		if (!low) {
			default_block = bb;
			continue;
		}
		if (low->type != EXPR_INTEGER)
			continue;
		expression *high = case_stmt->case_high;
		int64_t lo = case_value(low, expr->ctype);
		int64_t hi = high && high->type == EXPR_INTEGER ? case_value(high, expr->ctype) : lo;
		add_case_range(sw, switch_block, bb, lo, hi, expr->ctype);
	}

	symbol *break_symbol = stmt->switch_break;
	warn_if_bound(break_symbol, stmt->pos);
	if (break_symbol)
		set_label_block(ep, break_symbol, break_block);
	linearize_stmt_node(ep, stmt->switch_body);
	start_block(ep, break_block);

	add_jump(sw, switch_block, default_block ? default_block : break_block, 1, 0);
	sort_list<multijmp, compare_jump_ranges>(&sw->jump_list);
}

// ---------------------------------------------------------------------------
// Loops and jumps
// ---------------------------------------------------------------------------

void linearize_iterator(entrypoint *ep, statement *stmt)
{
	for (symbol *sym : stmt->loop_symbols)
		linearize_declared_symbol(ep, sym);
	append_all(stmt->loop_symbols, &ep->symbols);
	linearize_stmt_node(ep, stmt->loop_pre_statement);

	basic_block *body = new_block(ep, stmt->pos);
	basic_block *cont = new_block(ep, stmt->pos);
	basic_block *end = new_block(ep, stmt->pos);
	basic_block *top = body;
	expression *post_condition = stmt->loop_post_condition;
	if (!post_condition) {
		top = new_block(ep, stmt->pos);
		start_block(ep, top);
	}
	if (stmt->loop_pre_condition)
		emit_condition_branch(ep, stmt->loop_pre_condition, body, end);

	warn_if_bound(stmt->loop_continue, stmt->pos);
	if (stmt->loop_continue)
		set_label_block(ep, stmt->loop_continue, cont);
	warn_if_bound(stmt->loop_break, stmt->pos);
	if (stmt->loop_break)
		set_label_block(ep, stmt->loop_break, end);

	start_block(ep, body);
	linearize_stmt_node(ep, stmt->loop_body);
	branch_to(ep, cont);
	start_block(ep, cont);
	linearize_stmt_node(ep, stmt->loop_post_statement);
	if (post_condition) {
		emit_condition_branch(ep, post_condition, top, end);
	} else {
		branch_to(ep, top);
	}
	start_block(ep, end);
}

void linearize_goto(entrypoint *ep, statement *stmt)
{
	if (!ep->active_block)
		return;
	if (stmt->goto_label) {
		branch_to(ep, label_block_of(ep, stmt->goto_label));
		return;
	}
	expression *target = stmt->goto_expr;
	if (!target)
		return;
	if (target->type == EXPR_LABEL_ADDR && target->label_symbol) {
		branch_to(ep, label_block_of(ep, target->label_symbol));
		return;
	}
	pseudo_t address = linearize_expr_node(ep, target);
	instruction *jump = make_insn(OP_JMP_INDIRECT, nullptr);
	add_operand_use(jump, &jump->cond, address);
	append_insn(ep, jump);
	basic_block *from = ep->active_block;
	for (symbol *label : stmt->goto_targets) {
		multijmp *jmp = __alloc_multijmp(0);
		jmp->target_block = label_block_of(ep, label);
		jmp->begin = 1;
		jmp->end = 0;
		add_ptr_list(&jump->jump_list, jmp);
		if (from)
			add_edge(from, jmp->target_block);
	}
	ep->active_block = nullptr;
}

void linearize_context(entrypoint *ep, statement *stmt)
{
	instruction *insn = make_insn(OP_CONTEXT, nullptr);
	insn->context_increment = stmt->context_change ? int32_t(get_expression_value(stmt->context_change)) : 0;
	insn->context_check = 0;
	insn->context_expr = stmt->context_expr;
	append_insn(ep, insn);
}

void linearize_range(entrypoint *ep, statement *stmt)
{
	instruction *insn = make_insn(OP_RANGE_CHECK, nullptr);
	add_operand_use(insn, &insn->src1, linearize_expr_node(ep, stmt->range_expr));
	add_operand_use(insn, &insn->src2, linearize_expr_node(ep, stmt->range_low));
	add_operand_use(insn, &insn->src3, linearize_expr_node(ep, stmt->range_high));
	append_insn(ep, insn);
}

// ---------------------------------------------------------------------------
// Local initializers
// ---------------------------------------------------------------------------

// Scalars are stored element by element; everything else is first cleared
// by one store of the whole object.
bool is_aggregate_object(symbol *sym)
{
	return step_node(sym) && !is_scalar_object(sym);
}

// How many more values ranges may store in the current initializer.
int64_t range_budget;

pseudo_t store_initializer(entrypoint *ep, expression *init, access_info *access, int64_t base);

// A range [first ... last] = v: the value once per element.
void store_repeated(entrypoint *ep, expression *pos, access_info *access, int64_t offset)
{
	int64_t count = pos->pos_count;
	int64_t bytes = pos->ctype && pos->ctype->bit_size > 0
	                ? (int64_t(pos->ctype->bit_size) + bits_in_char - 1) / bits_in_char : 0;
	if (count > range_budget) {
		corvel_error(pos->pos, "initializer range too large to linearize (%lld elements)", (long long)count);
		range_budget = 0;
		return;
	}
	range_budget -= count;
	for (int64_t i = 0; i < count; i++) {
		access->offset = offset + i * bytes;
		store_initializer(ep, pos->pos_value, access, access->offset);
	}
}

// Positions add up: an entry's offset is relative to the object that its
// enclosing position starts.
pseudo_t store_initializer(entrypoint *ep, expression *init, access_info *access, int64_t base)
{
	bool positioned = false;
	int64_t offset = base;
	while (init && init->type == EXPR_POS) {
		positioned = true;
		offset += init->pos_offset;
		if (init->pos_count != 1 && init->pos_count > 0) {
			store_repeated(ep, init, access, offset);
			return void_pseudo;
		}
		init = init->pos_value;
	}
	if (positioned)
		access->offset = offset;
	if (!init)
		return void_pseudo;
	if (init->type == EXPR_INIT_LIST) {
		for (expression *entry : init->entries)
			store_initializer(ep, entry, access, offset);
		return void_pseudo;
	}
	pseudo_t value = linearize_expr_node(ep, init);
	access->type = init->ctype;
	emit_store_access(ep, value, access);
	return positioned ? void_pseudo : value;
}

} // namespace

// ---------------------------------------------------------------------------
// Entry points
// ---------------------------------------------------------------------------

int64_t value_in_type(const symbol *type, uint64_t bits)
{
	int width = type ? type->bit_size : 64;
	if (width <= 0 || width >= 64)
		return int64_t(bits);
	uint64_t mask = (uint64_t(1) << width) - 1;
	bits &= mask;
	if (is_signed_type(type) && (bits >> (width - 1)) & 1)
		bits |= ~mask;
	return int64_t(bits);
}

int compare_jump_ranges(const multijmp *a, const multijmp *b)
{
	if (is_default_entry(a))
		return is_default_entry(b) ? 0 : 1;
	if (is_default_entry(b))
		return -1;
	if (a->begin == b->begin && a->end == b->end)
		return 0;
	if (a->begin != b->begin)
		return a->begin < b->begin ? -1 : 1;
	return a->end < b->end ? -1 : 1;
}

pseudo_t linearize_initializer_tree(entrypoint *ep, expression *init, access_info *access)
{
	range_budget = MAX_RANGE_INITIALIZER_STORES;
	return store_initializer(ep, init, access, 0);
}

pseudo_t linearize_declared_symbol(entrypoint *ep, symbol *sym)
{
	if (!sym || !sym->initializer || (sym->flags & SYMBOL_INIT_LINEARIZED))
		return void_pseudo;
	if (sym->ctype.modifiers & (MOD_STATIC | MOD_TOPLEVEL))
		return void_pseudo;
	// A constant count is never read: its arrays took the constant.
	if (sym->flags & SYMBOL_CONSTANT_COUNT)
		return void_pseudo;
	sym->flags |= SYMBOL_INIT_LINEARIZED;
	access_info access = {};
	access.access_address = symbol_pseudo(ep, sym);
	if (is_aggregate_object(sym)) {
		access.type = sym;
		emit_store_access(ep, intern_constant_pseudo(0), &access);
	}
	return linearize_initializer_tree(ep, sym->initializer, &access);
}

pseudo_t linearize_body_with_return(entrypoint *ep, statement *body)
{
	symbol *ret = body->return_symbol;
	pseudo_t value = void_pseudo;
	for (statement *s : body->statements)
		value = linearize_stmt_node(ep, s);
	if (!ret)
		return value;

	// Falling off the end of a body that returns a value.
	basic_block *active = ep->active_block;
	if (returns_value(ret) && active && !block_is_closed(active))
		add_return_source(ep, ret, new_undef_pseudo());

	basic_block *bb = ret->label_block;
	if (bb) {
		start_block(ep, bb);
	} else {
		bb = ep->active_block;
		if (!bb || !ptr_list_is_empty(bb->insns)) {
			bb = new_block(ep, ret->pos);
			start_block(ep, bb);
		}
		set_label_block(ep, ret, bb);
	}
	instruction *first = first_entry(bb->insns);
	return first ? first->target : value;
}

pseudo_t linearize_stmt_node(entrypoint *ep, statement *stmt)
{
	bool in_case = false;
	while (stmt) {
		basic_block *active = ep->active_block;
		if (active && ptr_list_is_empty(active->insns))
			active->pos = stmt->pos;
		current_pos = stmt->pos;
		if (stmt->type == STMT_LABEL) {
			symbol *label = stmt->label_symbol;
			if (label && label->used)
				open_label_block(ep, label);
			stmt = stmt->label_statement;
			continue;
		}
		if (stmt->type == STMT_CASE) {
			if (stmt->case_label)
				open_label_block(ep, stmt->case_label);
			in_case = true;
			stmt = stmt->case_statement;
			continue;
		}
		pseudo_t value = void_pseudo;
		switch (stmt->type) {
		case STMT_DECLARATION:
			append_all(stmt->declarations, &ep->symbols);
			for (symbol *sym : stmt->declarations)
				linearize_declared_symbol(ep, sym);
			break;
		case STMT_EXPRESSION:
			value = linearize_expr_node(ep, stmt->expression);
			break;
		case STMT_COMPOUND:
			value = linearize_compound(ep, stmt);
			break;
		case STMT_IF:
			linearize_if(ep, stmt);
			break;
		case STMT_RETURN:
			linearize_return(ep, stmt);
			break;
		case STMT_SWITCH:
			linearize_switch(ep, stmt);
			break;
		case STMT_ITERATOR:
			linearize_iterator(ep, stmt);
			break;
		case STMT_GOTO:
			linearize_goto(ep, stmt);
			break;
		case STMT_ASM:
			linearize_inline_asm(ep, stmt);
			break;
		case STMT_CONTEXT:
			linearize_context(ep, stmt);
			break;
		case STMT_RANGE:
			linearize_range(ep, stmt);
			break;
		default:
			break;
		}
		return in_case ? void_pseudo : value;
	}
	return void_pseudo;
}

namespace {

// Every argument is stored into its own storage at the function's entry.
void store_arguments(entrypoint *ep, symbol *fn)
{
	append_all(fn->arguments, &ep->symbols);
	instruction *entry = ep->entry_insn;
	int number = 0;
	for (symbol *arg : fn->arguments) {
		access_info access = {};
		access.type = arg;
		access.access_address = symbol_pseudo(ep, arg);
		pseudo_t p = __alloc_pseudo(0);
		p->type = PSEUDO_ARG;
		p->number = ++number;
		p->def = entry;
		add_ptr_list(&entry->entry_args, p);
		emit_store_access(ep, p, &access);
	}
}

// A flagged shift whose constant count is out of range for its width.
void warn_shift_count(instruction *insn)
{
	pseudo_t count = insn->src2;
	if (!count || count->type != PSEUDO_VAL)
		return;
	uint64_t v = uint64_t(count->value);
	if (v < insn->size)
		return;
	uint64_t s = v;
	if (insn->size > 0 && insn->size < 64 && ((v >> (insn->size - 1)) & 1))
		s |= ~uint64_t(0) << (insn->size - 1);
	if (int64_t(s) < 0 && Wshift_count_negative)
		warning(insn->pos, "shift count is negative (%lld)", (long long)s);
	else if (Wshift_count_overflow)
		warning(insn->pos, "shift too big (%llu) for type %s", (unsigned long long)v,
		        show_typename(insn->type));
}

void final_checks(entrypoint *ep)
{
	for (basic_block *bb : ep->blocks) {
		for (instruction *insn : bb->insns) {
			if (!insn->bb)
				continue;
			switch (insn->opcode) {
			case OP_LSR:
			case OP_ASR:
			case OP_SHL:
				if (insn->flagged)
					warn_shift_count(insn);
				break;
			case OP_DIVU:
			case OP_DIVS:
			case OP_MODU:
			case OP_MODS:
				if (insn->flagged && insn->src2 == intern_constant_pseudo(0))
					warning(insn->pos, "divide by zero");
				break;
			case OP_LOAD:
				warn_bad_access(insn);
				break;
			default:
				break;
			}
		}
	}
}

} // namespace

entrypoint *linearize_function(symbol *sym)
{
	if (!sym)
		return nullptr;
	current_pos = sym->pos;
	symbol *fn = sym->ctype.base_type;
	if (!fn || fn->type != SYM_FUNCTION || !fn->statement || (sym->flags & SYMBOL_NOT_LINEARIZABLE))
		return nullptr;
	// A function declared with the typeof of a defined one shares its type,
	// body included, but defines nothing: the body is its definer's, and is
	// linearized once, for it (its labels keep their blocks until the IR is
	// released).
	if (sym->definition != sym)
		return nullptr;
	statement *body = fn->statement;

	keep_function_ir_apart();
	entrypoint *ep = __alloc_entrypoint(0);
	ep->name = sym;
	sym->entrypoint = ep;
	start_block(ep, new_block(ep, sym->pos));

	if (body->type == STMT_ASM) {
		linearize_inline_asm(ep, body);
		release_symbol_pseudos(ep);
		return ep;
	}

	instruction *entry = make_insn(OP_ENTRY_POINT, nullptr);
	append_insn(ep, entry);
	ep->entry_insn = entry;
	store_arguments(ep, fn);

	pseudo_t value = linearize_body_with_return(ep, body);
	symbol *return_type = fn->ctype.base_type;
	instruction *ret = make_insn(OP_RET, return_type);
	if (return_type && return_type->bit_size > 0)
		add_operand_use(ret, &ret->return_value, value);
	append_insn(ep, ret);

	run_ir_optimizer(ep);
	final_checks(ep);
	return ep;
}
