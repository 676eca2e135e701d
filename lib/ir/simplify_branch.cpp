// The simplifier's rules for the instructions that steer control flow or
// merge values: conditional branches, switches and indirect jumps with a
// known outcome, selects whose result follows from their operands, phis of
// a single value, and phis of two values that become a select
// (if-conversion).
// needs: flow edges consistent with the terminators; the dominator tree of
// the last domtree_build; breaks: flow edges (reported as RERUN_CFG).
#include <vector>

#include "ir/ir.h"

namespace {

void exchange_targets(instruction *br)
{
	basic_block *t = br->bb_true;
	br->bb_true = br->bb_false;
	br->bb_false = t;
}

} // namespace

int simplify_cbr(instruction *insn)
{
	pseudo_t cond = insn->cond;
	if (is_constant(cond))
		return make_unconditional_branch(insn, cond->value ? insn->bb_true : insn->bb_false);
	if (insn->bb_true == insn->bb_false)
		return make_unconditional_branch(insn, insn->bb_true);
	instruction *d = register_def(cond);
	if (!d)
		return 0;
	switch (d->opcode) {
	case OP_SETEQ:
	case OP_SETNE: {   // cbr (x != 0) is cbr x
		pseudo_t other = nullptr;
		if (is_constant_value(d->src1, 0))
			other = d->src2;
		else if (is_constant_value(d->src2, 0))
			other = d->src1;
		if (!other)
			return 0;
		bool exchange = d->opcode == OP_SETEQ;
		replace_operand(insn, &insn->cond, other);
		if (exchange)
			exchange_targets(insn);
		return 1;
	}
	case OP_SELECT: {
		pseudo_t k1 = d->src2, k2 = d->src3;
		if (!is_constant(k1) || !is_constant(k2))
			return 0;
		if (!k1->value && !k2->value)
			return make_unconditional_branch(insn, insn->bb_false);
		if (k1->value && k2->value)
			return make_unconditional_branch(insn, insn->bb_true);
		if (!k1->value)
			exchange_targets(insn);
		replace_operand(insn, &insn->cond, d->src1);
		return 1;
	}
	case OP_ZEXT:
	case OP_SEXT:
		replace_operand(insn, &insn->cond, d->src1);
		return 1;
	default:
		return 0;
	}
}

int simplify_switch(instruction *insn)
{
	pseudo_t cond = insn->cond;
	if (!is_constant(cond))
		return 0;
	// The entries hold case values as values of the switch's type (signed
	// ones sign-extended); a constant is read the same way before it is
	// looked up.
	int64_t value = value_in_type(insn->type, uint64_t(cond->value));
	for (multijmp *jmp : insn->jump_list) {
		if (is_default_entry(jmp) || (jmp->begin <= value && value <= jmp->end))
			return make_unconditional_branch(insn, jmp->target_block);
	}
	warning(insn->pos, "Impossible case statement");
	return 0;
}

namespace {

bool jumps_to(const instruction *insn, const basic_block *target)
{
	for (const multijmp *jmp : insn->jump_list)
		if (jmp->target_block == target)
			return true;
	return false;
}

// An indirect jump through the address of one label: every other target
// goes, with its edge and the phi sources this block gave it.
int jump_to_label(instruction *insn, basic_block *target)
{
	basic_block *bb = insn->bb;
	if (!target || !target->owner || !jumps_to(insn, target))
		return 0;
	drop_jump_edges(bb, insn->jump_list, target);
	release_use_and_kill(&insn->cond);
	insn->cond = nullptr;
	insn->opcode = OP_BR;
	insn->bb_true = target;
	insn->bb_false = nullptr;
	insn->size = 0;
	return RERUN_SIMPLIFY | RERUN_CFG;
}

// An indirect jump through a select of two label addresses: a conditional
// branch. The other edges stay.
int jump_to_selected_label(instruction *insn, const instruction *select)
{
	instruction *if_true = register_def(select->src2), *if_false = register_def(select->src3);
	if (!if_true || !if_false || if_true->opcode != OP_LABEL || if_false->opcode != OP_LABEL)
		return 0;
	basic_block *t = if_true->bb_true, *f = if_false->bb_true;
	if (!t || !f)
		return 0;
	// A label that is not among the jump's targets has no edge to keep.
	if (!ptr_list_contains(insn->bb->children, t) || !ptr_list_contains(insn->bb->children, f))
		return 0;
	replace_operand(insn, &insn->cond, select->src1);
	insn->opcode = OP_CBR;
	insn->bb_true = t;
	insn->bb_false = f;
	return 1;
}

} // namespace

int simplify_jmp_indirect(instruction *insn)
{
	instruction *d = register_def(insn->cond);
	if (!d)
		return 0;
	if (d->opcode == OP_LABEL)
		return jump_to_label(insn, d->bb_true);
	if (d->opcode == OP_SELECT)
		return jump_to_selected_label(insn, d);
	return 0;
}

namespace {

bool has_single_bit(uint64_t v) { return v && !(v & (v - 1)); }

int lowest_bit(uint64_t v)
{
	int i = 0;
	while (!(v & 1)) {
		v >>= 1;
		i++;
	}
	return i;
}

// c is one bit (bit i) or 0; select(c, one bit j, 0) moves that bit.
int select_of_bit(instruction *insn, const instruction *d)
{
	pseudo_t k = nullptr;
	if (d->opcode == OP_AND)
		k = d->src2;
	else if (d->opcode == OP_SELECT && is_constant_value(d->src3, 0))
		// A select of k or 0 only: with any other false value the
		// condition could hold that value.
		k = d->src2;
	pseudo_t c = insn->src1, t = insn->src2, f = insn->src3;
	if (!is_constant(k) || !is_constant(t) || !is_constant_value(f, 0))
		return 0;
	uint64_t kv = uint64_t(k->value), tv = uint64_t(t->value);
	if (!has_single_bit(kv) || !has_single_bit(tv))
		return 0;
	if (d->size != insn->size || d->flagged != insn->flagged || !has_single_use(c))
		return 0;
	int i = lowest_bit(kv), j = lowest_bit(tv);
	if (i == j)
		return replace_with_value(insn, c);
	release_use_and_kill(&insn->src3);
	replace_operand(insn, &insn->src2, intern_constant_pseudo(i < j ? j - i : i - j));
	insn->opcode = i < j ? OP_SHL : OP_LSR;
	return 1;
}

bool same_pair(const pseudo *t, const pseudo *f, const instruction *d)
{
	return (t == d->src1 && f == d->src2) || (t == d->src2 && f == d->src1);
}

// The rules that look at the definition of the condition; -1 when none
// applied.
int select_on_definition(instruction *insn, instruction *d)
{
	pseudo_t c = insn->src1, t = insn->src2, f = insn->src3;
	if (d->opcode == OP_AND || d->opcode == OP_SELECT) {
		int result = select_of_bit(insn, d);
		if (result)
			return result;
	}
	switch (d->opcode) {
	case OP_SETEQ:   // a == b ? a : b is b
		if (same_pair(t, f, d))
			return replace_with_value(insn, f);
		break;
	case OP_SETNE:   // a != b ? a : b is a
		if (same_pair(t, f, d))
			return replace_with_value(insn, t);
		break;
	case OP_SETLT:
	case OP_SETLE:
	case OP_SETB:
	case OP_SETBE:
		if (!has_single_use(c))
			break;
		d->opcode = opcode_properties[d->opcode].negated;
		exchange_operands(insn, &insn->src2, &insn->src3);
		return 1;
	case OP_SETGT: {   // t > 0 ? t : -t is t >= 0 ? t : -t
		instruction *neg = register_def(f);
		if (!has_single_use(c) || !is_constant_value(d->src2, 0) || d->src1 != t)
			break;
		if (!neg || neg->opcode != OP_NEG || neg->src1 != t)
			break;
		d->opcode = OP_SETGE;
		return 1;
	}
	case OP_SELECT: {
		pseudo_t c2 = d->src1, k1 = d->src2, k2 = d->src3;
		if (!is_constant(k1) || !is_constant(k2))
			break;
		if (!k1->value && k2->value) {   // c is !c2
			operand_change changes[] = { { insn, &insn->src1, c2 }, { insn, &insn->src2, f }, { insn, &insn->src3, t } };
			change_operands(changes, 3);
			return 1;
		}
		if (k1->value && k2->value)
			return replace_with_value(insn, t);
		// k1 non-zero, k2 = 0: c holds exactly when c2 does. (Both 0 makes
		// c always 0; the select then gives f once the inner select folds.)
		if (k1->value) {
			if (t == k1 && f == k2)
				return replace_with_value(insn, c);
			replace_operand(insn, &insn->src1, c2);
			return 1;
		}
		break;
	}
	default:
		break;
	}
	return -1;
}

bool is_select_operation(int opcode) { return opcode == OP_ADD || opcode == OP_OR || opcode == OP_XOR; }

// The operand of d that is not v, when v is one of them; null otherwise.
pseudo_t other_operand(const instruction *d, const pseudo *v)
{
	if (d->src1 == v)
		return d->src2;
	if (d->src2 == v)
		return d->src1;
	return nullptr;
}

// select(c, f op y, f) = f op select(c, y, 0), and its mirror
// select(c, t, t op y) = t op select(c, 0, y): op has 0 as identity.
int select_over_operation(instruction *insn)
{
	pseudo_t c = insn->src1, t = insn->src2, f = insn->src3;
	pseudo_t zero = intern_constant_pseudo(0);
	instruction *d = operand_def(insn, t);
	if (d && is_select_operation(d->opcode) && has_single_use(t) && is_available_at(c, d)) {
		pseudo_t y = other_operand(d, f);
		if (y) {
			add_operand_use(d, &d->src3, zero);
			exchange_chained_operands(insn, d, c, y, f);
			release_use_and_kill(&insn->src3);
			return 1;
		}
	}
	d = operand_def(insn, f);
	if (d && is_select_operation(d->opcode) && has_single_use(f) && is_available_at(c, d)) {
		pseudo_t y = other_operand(d, t);
		if (y) {
			// y's new use is recorded before the exchange releases its old one.
			add_operand_use(d, &d->src3, y);
			exchange_chained_operands(insn, d, c, zero, t);
			release_use_and_kill(&insn->src3);
			return 1;
		}
	}
	return 0;
}

} // namespace

int simplify_select(instruction *insn)
{
	pseudo_t c = insn->src1, t = insn->src2, f = insn->src3;
	if (is_constant(c))
		return replace_with_value(insn, c->value ? t : f);
	if (t == f)
		return replace_with_value(insn, t);
	if (is_constant(t) && is_constant(f) && (t->value | f->value) == 1) {
		// c ? 1 : 0 is c != 0, and c ? 0 : 1 is c == 0.
		int opcode = t->value == 1 ? OP_SETNE : OP_SETEQ;
		replace_operand(insn, &insn->src2, intern_constant_pseudo(0));
		release_use_and_kill(&insn->src3);
		insn->operand_type = insn->type;
		insn->opcode = opcode;
		return 1;
	}
	if (is_constant_value(t, 0) && f == c)
		return replace_with_value(insn, t);
	if (t == c && is_constant_value(f, 0))
		return replace_with_value(insn, c);
	instruction *d = operand_def(insn, c);
	if (d) {
		int result = select_on_definition(insn, d);
		if (result >= 0)
			return result;
	}
	return select_over_operation(insn);
}

namespace {

// The phi targets a walk has met. Long phi webs make a plain list too slow
// to search, so it is an open-addressed table that remembers its filled
// slots and empties only those.
struct pseudo_set {
	std::vector<const pseudo *> table;
	std::vector<size_t> filled;

	void clear()
	{
		for (size_t i : filled)
			table[i] = nullptr;
		filled.clear();
	}
	static size_t hash(const pseudo *p, size_t size)
	{
		// Pointer bits choose a slot only; nothing is ever listed in table order.
		uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(p)) * 0x9e3779b97f4a7c15ull;
		return size_t(h >> 20) & (size - 1);
	}
	// Adds p; false when it was there already.
	bool insert(const pseudo *p)
	{
		if ((filled.size() + 1) * 2 > table.size())
			grow();
		size_t size = table.size();
		for (size_t i = hash(p, size);; i = (i + 1) & (size - 1)) {
			if (table[i] == p)
				return false;
			if (!table[i]) {
				table[i] = p;
				filled.push_back(i);
				return true;
			}
		}
	}
	void grow()
	{
		std::vector<const pseudo *> old;
		old.reserve(filled.size());
		for (size_t i : filled)
			old.push_back(table[i]);
		table.assign(table.empty() ? 64 : table.size() * 2, nullptr);
		filled.clear();
		for (const pseudo *p : old)
			insert(p);
	}
};

pseudo_set visited_phis;
std::vector<instruction *> phi_work;

} // namespace

// The first value a source gives becomes the candidate; every other value,
// also through phis that feed this one, must be the same. A walk over the
// phi web with its own stack, since input can chain phis without limit.
pseudo_t unique_phi_value(instruction *phi)
{
	pseudo_t v = nullptr;
	visited_phis.clear();
	phi_work.clear();
	visited_phis.insert(phi->target);
	phi_work.push_back(phi);
	while (!phi_work.empty()) {
		instruction *node = phi_work.back();
		phi_work.pop_back();
		for (pseudo_t source : node->phi_list) {
			if (!source || source == void_pseudo)
				continue;
			const instruction *phisrc = source->def;
			if (!phisrc || !phisrc->bb)
				continue;
			pseudo_t p = phisrc->phi_src;
			if (!p || p == void_pseudo || p == node->target || p == v)
				continue;
			if (!v) {
				v = p;
				continue;
			}
			instruction *def = register_def(p);
			if (def && def->opcode == OP_PHI && def != node) {
				if (visited_phis.insert(p))
					phi_work.push_back(def);
				continue;
			}
			return nullptr;
		}
	}
	return v ? v : void_pseudo;
}

namespace {

// The block whose branch decides whether a phi source's path is taken.
basic_block *deciding_block(const instruction *phisrc)
{
	basic_block *bb = phisrc->bb;
	const pseudo *value = phisrc->phi_src;
	if (value && value->type == PSEUDO_REG && value->def && value->def->bb == bb)
		return bb;
	if (!has_one_entry(bb->parents) || !has_one_entry(bb->children))
		return bb;
	return first_entry(bb->parents);
}

} // namespace

namespace {

// The live sources of a phi: the first two into sources, and their count.
int get_phisources(const instruction *insn, instruction *sources[2])
{
	static const char prototype[] = "struct pseudo_list *get_phisources(struct instruction *)";
	corvel_assert(insn->opcode == OP_PHI, prototype);
	int count = 0;
	for (pseudo_t p : insn->phi_list) {
		if (!p || p == void_pseudo)
			continue;
		instruction *def = p->def;
		corvel_assert(def->opcode == OP_PHISOURCE, prototype);
		if (count < 2)
			sources[count] = def;
		count++;
	}
	return count;
}

} // namespace

int if_convert_phi(instruction *phi)
{
	static const char prototype[] = "int if_convert_phi(struct instruction *)";
	instruction *sources[2];
	if (get_phisources(phi, sources) != 2)
		return 0;
	basic_block *bb = phi->bb;
	if (ptr_list_size(bb->parents) != 2)
		return 0;
	basic_block *p1 = first_entry(bb->parents), *p2 = last_entry(bb->parents);
	basic_block *b1 = sources[0]->bb, *b2 = sources[1]->bb;
	if (!((b1 == p1 && b2 == p2) || (b1 == p2 && b2 == p1)))
		return 0;
	basic_block *a = deciding_block(sources[0]);
	if (a != deciding_block(sources[1]))
		return 0;
	instruction *br = last_instruction(a->insns);
	if (!insn_is_live(br) || br->opcode != OP_CBR)
		return 0;
	corvel_assert(br->cond, prototype);
	corvel_assert(br->bb_false, prototype);
	pseudo_t v1 = sources[0]->phi_src, v2 = sources[1]->phi_src;
	bool second_is_true = b2 == br->bb_true || b1 == br->bb_false;
	insert_select(a, br, phi, second_is_true ? v2 : v1, second_is_true ? v1 : v2);
	kill_insn(phi, 0);
	return 1;
}

int simplify_phi(instruction *insn)
{
	pseudo_t v = unique_phi_value(insn);
	if (v)
		return replace_with_value(insn, v);
	return if_convert_phi(insn);
}
