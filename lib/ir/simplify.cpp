// The peephole simplifier. The driver's sweep hands it every live
// instruction in block order and repeats until a sweep changes nothing. Each
// call looks at one instruction and at the definitions of its operands, and
// rewrites the instruction in place, replaces its result by a value that
// exists already, makes a branch unconditional, or changes nothing; it
// returns rerun flags, 0 exactly when nothing changed.
// needs: use lists; the dominator tree of the last domtree_build (rules that
// move an operand test where it is available); breaks: flow edges when a
// branch becomes unconditional (reported as RERUN_CFG).
#include "ir/ir.h"

// ---------------------------------------------------------------------------
// The edits every rule is made of
// ---------------------------------------------------------------------------

void change_operands(const operand_change *changes, int count)
{
	pseudo_t old[4];
	corvel_assert(count <= 4, "void change_operands(const struct operand_change *, int)");
	// New uses first: a definition may die only when its other uses are gone.
	for (int i = 0; i < count; i++) {
		old[i] = *changes[i].slot;
		add_operand_use(changes[i].insn, changes[i].slot, changes[i].value);
	}
	for (int i = 0; i < count; i++) {
		pseudo_t p = old[i];
		if (!has_use_list(p))
			continue;
		// The first entry naming the slot is the old use: a new use of the
		// same pseudo in the same slot was appended after it.
		delete_pseudo_user_list_entry(p, changes[i].slot, 1);
		if (!p->users.head && (p->type == PSEUDO_REG || p->type == PSEUDO_PHI))
			kill_insn(p->def, 0);
	}
}

void exchange_operands(instruction *insn, pseudo_t *a, pseudo_t *b)
{
	if (*a == *b)
		return;
	operand_change changes[] = { { insn, a, *b }, { insn, b, *a } };
	change_operands(changes, 2);
}

void replace_operand(instruction *insn, pseudo_t *slot, pseudo_t p)
{
	operand_change change = { insn, slot, p };
	change_operands(&change, 1);
}

int replace_with_value(instruction *insn, pseudo_t v)
{
	// A value that reads itself stays as it is rather than losing its
	// definition while it is still read.
	if (v == insn->target)
		return 0;
	int flags = retarget_and_kill(insn, v);
	return flags ? flags : int(RERUN_SIMPLIFY);
}

int replace_with_constant(instruction *insn, int64_t value)
{
	return replace_with_value(insn, intern_constant_pseudo(value));
}

bool is_available_at(const pseudo *v, const instruction *insn)
{
	if (!v || v->type != PSEUDO_REG)
		return true;
	const instruction *def = v->def;
	if (!def || !def->bb || def == insn)
		return false;
	if (def->bb != insn->bb)
		return bb_dominates(def->bb, insn->bb);
	// In one block, whichever of the two comes first decides.
	for (const instruction *i : insn->bb->insns) {
		if (i == def)
			return true;
		if (i == insn)
			return false;
	}
	return false;
}

namespace {

// ---------------------------------------------------------------------------
// Canonical order of the operands of commutative operations and comparisons
// ---------------------------------------------------------------------------

// Kinds in the order void, undef, phi, register, argument, symbol, constant;
// registers and arguments by number; symbols by creation, which their
// pseudos' numbers give (counting down), never by address.
bool operands_out_of_order(const pseudo *a, const pseudo *b)
{
	if (a->type != b->type)
		return a->type > b->type;
	switch (a->type) {
	case PSEUDO_REG:
	case PSEUDO_ARG:
		return a->number > b->number;
	case PSEUDO_SYM:
		return a->number < b->number;
	default:
		return false;
	}
}

void canonicalize_operands(instruction *insn)
{
	if (!insn->src1 || !insn->src2 || !operands_out_of_order(insn->src1, insn->src2))
		return;
	exchange_operands(insn, &insn->src1, &insn->src2);
	rerun_flags |= RERUN_SIMPLIFY;
	if (opcode_properties[insn->opcode].op_flags & OPFLAG_COMPARE)
		insn->opcode = opcode_properties[insn->opcode].swapped;
}

// ---------------------------------------------------------------------------
// Association: (x op c1) op c2 becomes x op (c1 op c2)
// ---------------------------------------------------------------------------

int associate_constants(instruction *insn)
{
	pseudo_t c = insn->src2;
	if (!is_constant(c))
		return 0;
	instruction *inner = operand_def(insn, insn->src1);
	if (!inner || inner->opcode != insn->opcode || inner->size != insn->size)
		return 0;
	pseudo_t k = inner->src2;
	if (is_constant(k)) {
		pseudo_t folded = fold_constant_operation(insn->opcode, insn->size, c, k);
		if (!folded)
			return 0;
		operand_change changes[] = { { insn, &insn->src2, folded }, { insn, &insn->src1, inner->src1 } };
		change_operands(changes, 2);
		return 1;
	}
	// (x op s) op c, s a symbol: the integer constant moves inward, where
	// it can meet another one, and the symbol comes out. The opposite
	// exchange is never made, so repeated sweeps settle.
	if (k && k->type == PSEUDO_SYM && has_single_use(insn->src1)) {
		operand_change changes[] = { { insn, &insn->src2, k }, { inner, &inner->src2, c } };
		change_operands(changes, 2);
		return 1;
	}
	return 0;
}

// ---------------------------------------------------------------------------
// OP_NOT and OP_NEG
// ---------------------------------------------------------------------------

// The instruction becomes the binary operation a op b; its old operand is
// released after the new ones are recorded.
int rewrite_binary(instruction *insn, int opcode, pseudo_t a, pseudo_t b)
{
	operand_change changes[] = { { insn, &insn->src2, b }, { insn, &insn->src1, a } };
	change_operands(changes, 2);
	insn->opcode = opcode;
	return 1;
}

int simplify_unary(instruction *insn)
{
	pseudo_t src = insn->src1;
	uint32_t n = insn->size;
	if (!is_word_width(n))
		return 0;
	uint64_t mask = low_bits_mask(n);
	bool is_not = insn->opcode == OP_NOT;
	if (is_constant(src)) {
		uint64_t c = uint64_t(src->value);
		return replace_with_constant(insn, int64_t((is_not ? ~c : 0 - c) & mask));
	}
	instruction *d = operand_def(insn, src);
	if (!d)
		return 0;
	pseudo_t x = d->src1, y = d->src2;
	switch (d->opcode) {
	case OP_ADD:
		if (!is_constant(y))
			return 0;
		if (is_not)   // ~(x + c) = ~c - x
			return rewrite_binary(insn, OP_SUB, intern_constant_pseudo(int64_t(~uint64_t(y->value) & mask)), x);
		// -(x + c) = -c - x
		return rewrite_binary(insn, OP_SUB,
		                      intern_constant_pseudo(int64_t((0 - uint64_t(sign_extend(y->value, n))) & mask)), x);
	case OP_SUB:
		if (!is_not)   // -(x - y) = y - x
			return rewrite_binary(insn, OP_SUB, y, x);
		if (!is_constant(x))
			return 0;
		// ~(c - y) = y + ~c
		return rewrite_binary(insn, OP_ADD, y, intern_constant_pseudo(int64_t(~uint64_t(x->value) & mask)));
	case OP_XOR:
		if (!is_not || !is_constant(y))
			return 0;
		return rewrite_binary(insn, OP_XOR, x, intern_constant_pseudo(int64_t(~uint64_t(y->value) & mask)));
	case OP_NOT:
		if (is_not)
			return replace_with_value(insn, x);
		return rewrite_binary(insn, OP_ADD, x, intern_constant_pseudo(1));   // -~x = x + 1
	case OP_NEG:
		if (!is_not)
			return replace_with_value(insn, x);
		return rewrite_binary(insn, OP_SUB, x, intern_constant_pseudo(1));   // ~-x = x - 1
	default:
		return 0;
	}
}

// ---------------------------------------------------------------------------
// Truncations and extensions
// ---------------------------------------------------------------------------

// The conversion converts d's operand instead, from d's source type.
int take_operand_of(instruction *insn, const instruction *d)
{
	symbol *type = d->source_type;
	replace_operand(insn, &insn->src1, d->src1);
	insn->source_type = type;
	return 1;
}

// d, an and or a not, becomes a conversion of its first operand to the
// conversion's type and size, from source.
void convert_in_place(instruction *d, int opcode, const instruction *conversion, symbol *source)
{
	if (d->opcode == OP_AND)
		release_use_and_kill(&d->src2);
	d->opcode = opcode;
	d->source_type = source;
	d->type = conversion->type;
	d->size = conversion->size;
}

// The conversion becomes an and of its operand (now converted by d) with k.
int become_and_with(instruction *insn, int64_t k)
{
	replace_operand(insn, &insn->src2, intern_constant_pseudo(k));
	insn->opcode = OP_AND;
	insn->src3 = nullptr;
	return 1;
}

// trunc (x and c) = (trunc x) and c; zext (x and c) = (zext x) and c, and a
// sext too when c keeps the sign bit clear.
int convert_over_and(instruction *insn, instruction *d)
{
	if (!is_constant(d->src2) || !has_single_use(insn->src1))
		return 0;
	uint64_t c = uint64_t(d->src2->value);
	switch (insn->opcode) {
	case OP_TRUNC:
		if (!is_word_width(insn->size))
			return 0;
		convert_in_place(d, OP_TRUNC, insn, d->type);
		return become_and_with(insn, int64_t(c & low_bits_mask(insn->size)));
	case OP_SEXT:
		if (!is_word_width(d->size) || (c >> (d->size - 1)) & 1)
			return 0;
		[[fallthrough]];
	case OP_ZEXT:
		convert_in_place(d, OP_ZEXT, insn, insn->source_type);
		return become_and_with(insn, int64_t(c));
	default:
		return 0;
	}
}

// A conversion of a comparison's result is that comparison at the
// conversion's size, except a sign extension of a one-bit result, which
// would turn 1 into -1.
int convert_comparison(instruction *insn, const instruction *d)
{
	if (insn->opcode == OP_SEXT && d->size == 1)
		return 0;
	symbol *type = d->operand_type;
	int opcode = d->opcode;
	operand_change changes[] = { { insn, &insn->src2, d->src2 }, { insn, &insn->src1, d->src1 } };
	change_operands(changes, 2);
	insn->opcode = opcode;
	insn->operand_type = type;
	return 1;
}

int convert_truncation(instruction *insn, const instruction *d)
{
	uint32_t n = insn->size, w = source_width(d);
	switch (insn->opcode) {
	case OP_TRUNC:
		return take_operand_of(insn, d);
	case OP_ZEXT:
		// zext (trunc x) back to x's width: x and the kept bits.
		if (n != w || !is_word_width(d->size))
			return 0;
		rewrite_binary(insn, OP_AND, d->src1, intern_constant_pseudo(int64_t(low_bits_mask(d->size))));
		insn->src3 = nullptr;
		return 1;
	case OP_SEXT: {
		// sext (trunc (x lsr k)) back to x's width, k the bits dropped:
		// x asr k.
		if (n != w || n < d->size)
			return 0;
		instruction *shift = register_def(d->src1);
		pseudo_t count = shift ? shift->src2 : nullptr;
		if (!shift || shift->opcode != OP_LSR || !is_constant_value(count, int64_t(n - d->size)))
			return 0;
		rewrite_binary(insn, OP_ASR, shift->src1, count);
		insn->src3 = nullptr;
		return 1;
	}
	default:
		return 0;
	}
}

int convert_extension(instruction *insn, const instruction *d)
{
	uint32_t n = insn->size, w = source_width(d);
	switch (insn->opcode) {
	case OP_ZEXT:
	case OP_SEXT:
		if (d->opcode == OP_SEXT && insn->opcode == OP_ZEXT)
			return 0;
		// An extension of a zero extension zero-extends.
		if (d->opcode == OP_ZEXT)
			insn->opcode = OP_ZEXT;
		return take_operand_of(insn, d);
	case OP_TRUNC:
		if (n == w)
			return replace_with_value(insn, d->src1);
		if (w < n)
			insn->opcode = d->opcode;
		return take_operand_of(insn, d);
	default:
		return 0;
	}
}

int simplify_conversion(instruction *insn)
{
	pseudo_t src = insn->src1;
	uint32_t n = insn->size;
	int op = insn->opcode;
	if (is_constant(src)) {
		if (!is_word_width(n))
			return 0;
		uint64_t c = uint64_t(src->value);
		if (op == OP_SEXT)
			c = uint64_t(sign_extend(c, source_width(insn)));
		return replace_with_constant(insn, int64_t(c & low_bits_mask(n)));
	}
	instruction *d = operand_def(insn, src);
	if (!d)
		return 0;
	switch (d->opcode) {
	case OP_LSR:
	case OP_SHL:
		if (op != OP_TRUNC || !is_word_width(n))
			return 0;
		return narrow_shifted_or_under_mask(d, low_bits_mask(n)) ? 1 : 0;
	case OP_AND:
		return convert_over_and(insn, d);
	case OP_OR:
		if (op != OP_TRUNC || !is_word_width(n))
			return 0;
		return narrow_or_under_mask(insn, low_bits_mask(n), d) ? 1 : 0;
	case OP_NOT:
		// trunc (not x) = not (trunc x)
		if (op != OP_TRUNC || !has_single_use(src))
			return 0;
		convert_in_place(d, OP_TRUNC, insn, d->type);
		insn->opcode = OP_NOT;
		insn->src3 = nullptr;
		return 1;
	case OP_TRUNC:
		return convert_truncation(insn, d);
	case OP_ZEXT:
	case OP_SEXT:
		return convert_extension(insn, d);
	default:
		if (is_comparison_opcode(d->opcode))
			return convert_comparison(insn, d);
		return 0;
	}
}

// ---------------------------------------------------------------------------
// Other opcodes
// ---------------------------------------------------------------------------

// Two values extended alike from one width compare as the unextended
// values; a zero extension makes a signed comparison unsigned.
int compare_unextended(instruction *insn)
{
	instruction *a = operand_def(insn, insn->src1), *b = operand_def(insn, insn->src2);
	if (!a || !b || a->opcode != b->opcode || (a->opcode != OP_ZEXT && a->opcode != OP_SEXT))
		return 0;
	uint32_t w = source_width(a);
	if (!w || w != source_width(b) || !b->src1 || b->src1 == void_pseudo)
		return 0;
	symbol *type = a->source_type;
	bool zero_extended = a->opcode == OP_ZEXT;
	operand_change changes[] = { { insn, &insn->src1, a->src1 }, { insn, &insn->src2, b->src1 } };
	change_operands(changes, 2);
	insn->operand_type = type;
	if (zero_extended && (opcode_properties[insn->opcode].op_flags & OPFLAG_SIGNED))
		insn->opcode = opcode_properties[insn->opcode].sign_twin;
	return 1;
}

// Constant displacements and symbol addresses fold into a load or store.
int fold_memop_address(instruction *insn)
{
	pseudo_t original = insn->src1;
	int changed = 0;
	// An address chain that runs in a circle (possible only in code that
	// never runs) ends the walk; Brent's method finds the circle.
	pseudo_t tortoise = original;
	uint64_t power = 1, steps = 0;
	for (;;) {
		pseudo_t address = insn->src1;
		instruction *d = register_def(address);
		if (!d)
			break;
		if (d->opcode == OP_SYMADDR) {
			if (d->src1 && d->src1->type == PSEUDO_SYM) {
				replace_operand(insn, &insn->src1, d->src1);
				changed = 1;
			}
			break;
		}
		if (d->opcode != OP_ADD)
			break;
		pseudo_t k = d->src2, other = d->src1;
		if (!is_constant(k)) {
			k = d->src1;
			other = d->src2;
			if (!is_constant(k))
				break;
		}
		if (other == address || other == original) {
			if (other != void_pseudo && !(rerun_flags & RERUN_CFG)) {
				warning(insn->pos, "crazy programmer");
				replace_operand(insn, &insn->src1, void_pseudo);
			}
			break;
		}
		insn->offset = int64_t(uint64_t(insn->offset) + uint64_t(k->value));
		replace_operand(insn, &insn->src1, other);
		changed = 1;
		if (insn->src1 == tortoise)
			break;
		if (++steps == power) {
			tortoise = insn->src1;
			power *= 2;
			steps = 0;
		}
	}
	return changed;
}

// The address of a label becomes an OP_LABEL of its block, once the label
// has one.
int simplify_set(instruction *insn)
{
	const expression *expr = insn->value_expr;
	if (!expr || expr->type != EXPR_LABEL_ADDR || !expr->label_symbol || !expr->label_symbol->label_block)
		return 0;
	basic_block *target = expr->label_symbol->label_block;
	insn->opcode = OP_LABEL;
	insn->src1 = nullptr;
	insn->bb_true = target;
	return 1;
}

int simplify_sub(instruction *insn)
{
	pseudo_t x = insn->src1, y = insn->src2;
	instruction *d = operand_def(insn, x);
	if (d && d->opcode == OP_ADD) {   // (a + b) - a = b
		if (d->src1 == y)
			return replace_with_value(insn, d->src2);
		if (d->src2 == y)
			return replace_with_value(insn, d->src1);
	}
	d = operand_def(insn, y);
	if (!d)
		return 0;
	if (d->opcode == OP_NEG) {   // x - (-z) = x + z
		replace_operand(insn, &insn->src2, d->src1);
		insn->opcode = OP_ADD;
		return 1;
	}
	if (d->opcode == OP_ADD) {   // x - (x + b) = -b
		if (d->src1 == x) {
			rewrite_as_negation(insn, d->src2);
			return 1;
		}
		if (d->src2 == x) {
			rewrite_as_negation(insn, d->src1);
			return 1;
		}
	}
	return 0;
}

typedef int (*operand_rule)(instruction *insn, pseudo_t *a, pseudo_t *b);

int try_both_operands(instruction *insn, operand_rule rule)
{
	if (rule(insn, &insn->src1, &insn->src2))
		return 1;
	return rule(insn, &insn->src2, &insn->src1) ? 1 : 0;
}

int simplify_range_check(instruction *insn)
{
	pseudo_t value = insn->src1, low = insn->src2, high = insn->src3;
	if (!is_constant(value) || !is_constant(low) || !is_constant(high))
		return 0;
	if (low->value > value->value || value->value > high->value)
		return 0;
	kill_insn(insn, 0);
	return 1;
}

int simplify_by_opcode(instruction *insn)
{
	switch (insn->opcode) {
	case OP_UTPTR:
	case OP_PTRTU:
	case OP_SYMADDR:
		return replace_with_value(insn, insn->src1);
	case OP_TRUNC:
	case OP_ZEXT:
	case OP_SEXT:
		return simplify_conversion(insn);
	case OP_SETEQ:
	case OP_SETLT:
	case OP_SETLE:
	case OP_SETGE:
	case OP_SETGT:
	case OP_SETB:
	case OP_SETBE:
	case OP_SETAE:
	case OP_SETA:
	case OP_SETNE:
		return compare_unextended(insn);
	case OP_LOAD:
	case OP_STORE:
		return fold_memop_address(insn);
	case OP_SET:
		return simplify_set(insn);
	case OP_ADD:
		return try_both_operands(insn, simplify_add_operand);
	case OP_AND:
		return try_both_operands(insn, simplify_and_operand);
	case OP_OR:
		return try_both_operands(insn, simplify_or_operand);
	case OP_XOR:
		return try_both_operands(insn, simplify_xor_operand);
	case OP_SUB:
		return simplify_sub(insn);
	case OP_RANGE_CHECK:
		return simplify_range_check(insn);
	case OP_CBR:
		return simplify_cbr(insn);
	case OP_SWITCH:
		return simplify_switch(insn);
	case OP_JMP_INDIRECT:
		return simplify_jmp_indirect(insn);
	case OP_SELECT:
		return simplify_select(insn);
	case OP_PHI:
		return simplify_phi(insn);
	default:
		return 0;
	}
}

} // namespace

int simplify_one_insn(instruction *insn)
{
	unsigned flags = opcode_properties[insn->opcode].op_flags;
	if (flags & OPFLAG_HAS_TARGET) {
		const pseudo *target = insn->target;
		if (!target || ptr_list_is_empty(target->users))
			return kill_insn(insn, 0);
	}
	if (flags & (OPFLAG_COMMUTATIVE | OPFLAG_COMPARE))
		canonicalize_operands(insn);
	if (flags & OPFLAG_BINARY) {
		int result = simplify_binary_operands(insn);
		if (result)
			return result;
	}
	if (flags & OPFLAG_ASSOCIATIVE) {
		int result = associate_constants(insn);
		if (result)
			return result;
	}
	if (flags & OPFLAG_UNARY)
		return simplify_unary(insn);
	return simplify_by_opcode(insn);
}
