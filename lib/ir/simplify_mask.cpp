// The rules of OP_ADD, OP_AND, OP_OR and OP_XOR that look at how each
// operand was computed (negations, common factors, equal shifts,
// complementary comparisons), the exchange of operands that re-associates
// two chained instructions, and the narrowing of an or whose result is seen
// only through a mask.
// needs: the dominator tree of the last domtree_build, for the operands that
// move into an earlier instruction.
#include "ir/ir.h"

void exchange_chained_operands(instruction *i, instruction *d, pseudo_t p, pseudo_t q, pseudo_t r)
{
	operand_change changes[] = {
		{ d, &d->src1, p },
		{ d, &d->src2, q },
		{ i, &i->src1, d->target },
		{ i, &i->src2, r },
	};
	change_operands(changes, 4);
	uint8_t opcode = i->opcode;
	i->opcode = d->opcode;
	d->opcode = opcode;
}

namespace {

// op over inner: (x1 inner y1) op (x2 inner y2) with a common operand c
// becomes (u op v) inner c, the op computed where D was.
int factor_common_operand(instruction *insn, const instruction *d, instruction *big_d)
{
	if (!has_single_use(big_d->target))
		return 0;
	pseudo_t x1 = d->src1, y1 = d->src2, x2 = big_d->src1, y2 = big_d->src2;
	if (y2 == y1 && is_available_at(x1, big_d)) {
		exchange_chained_operands(insn, big_d, x1, x2, y1);
		return 1;
	}
	if (x2 == x1 && is_available_at(y1, big_d)) {
		exchange_chained_operands(insn, big_d, y1, y2, x1);
		return 1;
	}
	if (x2 == y1 && is_available_at(x1, big_d)) {
		exchange_chained_operands(insn, big_d, x1, y2, y1);
		return 1;
	}
	return 0;
}

// The definitions of the two operands; null unless the examined one is a
// register with a definition.
struct operand_defs {
	instruction *d;       // of the examined operand
	instruction *big_d;   // of the other one, when it is a register
};

operand_defs defs_of(instruction *insn, pseudo_t *a, pseudo_t *b)
{
	return { operand_def(insn, *a), operand_def(insn, *b) };
}

// The inner operation of a factoring: op over inner, when both operands
// are defined by inner.
int try_factoring(instruction *insn, operand_defs defs, int inner)
{
	if (defs.d->opcode != inner || !defs.big_d || defs.big_d->opcode != inner)
		return 0;
	return factor_common_operand(insn, defs.d, defs.big_d);
}

// (x shift k) op (y shift k) = (x op y) shift k
int shifts_by_same_count(instruction *insn, operand_defs defs)
{
	const instruction *d = defs.d;
	instruction *big_d = defs.big_d;
	if (d->opcode != OP_LSR && d->opcode != OP_ASR && d->opcode != OP_SHL)
		return 0;
	if (!big_d || big_d->opcode != d->opcode || big_d->src2 != d->src2)
		return 0;
	if (!has_single_use(big_d->target) || !is_available_at(d->src1, big_d))
		return 0;
	exchange_chained_operands(insn, big_d, d->src1, big_d->src1, d->src2);
	return 1;
}

// A comparison and its negation over the same operands.
bool are_complements(const instruction *d, const instruction *big_d)
{
	if (!is_comparison_opcode(d->opcode) || !big_d)
		return false;
	return big_d->opcode == opcode_properties[d->opcode].negated && big_d->src1 == d->src1 &&
	       big_d->src2 == d->src2;
}

// (x >= 0) and (x <= c) = x <=u c, for c not negative.
int range_test(instruction *insn, operand_defs defs)
{
	const instruction *d = defs.d, *big_d = defs.big_d;
	if (d->opcode != OP_SETGE || !is_constant_value(d->src2, 0))
		return 0;
	if (!big_d || big_d->opcode != OP_SETLE || big_d->src1 != d->src1 || !is_constant(big_d->src2))
		return 0;
	uint32_t k = compared_width(big_d);
	if (!is_word_width(k) || (uint64_t(big_d->src2->value) >> (k - 1)) & 1)
		return 0;
	symbol *type = big_d->operand_type;
	operand_change changes[] = { { insn, &insn->src1, d->src1 }, { insn, &insn->src2, big_d->src2 } };
	change_operands(changes, 2);
	insn->opcode = OP_SETBE;
	insn->operand_type = type;
	return 1;
}

} // namespace

int simplify_add_operand(instruction *insn, pseudo_t *a, pseudo_t *b)
{
	operand_defs defs = defs_of(insn, a, b);
	const instruction *d = defs.d;
	if (!d)
		return 0;
	pseudo_t q = *b;
	switch (d->opcode) {
	case OP_NEG: {   // (-x) + q = q - x
		operand_change changes[] = { { insn, &insn->src1, q }, { insn, &insn->src2, d->src1 } };
		change_operands(changes, 2);
		insn->opcode = OP_SUB;
		return 1;
	}
	case OP_SUB:   // (x - q) + q = x
		return d->src2 == q ? replace_with_value(insn, d->src1) : 0;
	case OP_MUL:
		return try_factoring(insn, defs, OP_MUL);
	default:
		return 0;
	}
}

int simplify_and_operand(instruction *insn, pseudo_t *a, pseudo_t *b)
{
	operand_defs defs = defs_of(insn, a, b);
	const instruction *d = defs.d;
	if (!d)
		return 0;
	if (shifts_by_same_count(insn, defs) || try_factoring(insn, defs, OP_OR))
		return 1;
	if (are_complements(d, defs.big_d))
		return replace_with_constant(insn, 0);
	if (range_test(insn, defs))
		return 1;
	if (d->opcode == OP_NOT && d->src1 == *b)   // ~q and q = 0
		return replace_with_constant(insn, 0);
	return 0;
}

int simplify_or_operand(instruction *insn, pseudo_t *a, pseudo_t *b)
{
	operand_defs defs = defs_of(insn, a, b);
	const instruction *d = defs.d;
	if (!d)
		return 0;
	if (shifts_by_same_count(insn, defs) || try_factoring(insn, defs, OP_AND))
		return 1;
	if (are_complements(d, defs.big_d))
		return replace_with_constant(insn, 1);
	if (d->opcode == OP_NOT && d->src1 == *b && is_word_width(insn->size))   // ~q or q = all ones
		return replace_with_constant(insn, int64_t(low_bits_mask(insn->size)));
	return 0;
}

int simplify_xor_operand(instruction *insn, pseudo_t *a, pseudo_t *b)
{
	operand_defs defs = defs_of(insn, a, b);
	const instruction *d = defs.d;
	if (!d)
		return 0;
	if (shifts_by_same_count(insn, defs) || try_factoring(insn, defs, OP_AND))
		return 1;
	if (are_complements(d, defs.big_d))
		return replace_with_constant(insn, 1);
	return 0;
}

// i keeps only the bits mask of its first operand, o = y or z. For callers
// other than an and (shifts, truncations) the mask is the bits of the or
// that reach i's result; "i's first operand becomes the constant mask" then
// holds because the or has all of those bits set.
int narrow_or_under_mask(instruction *i, uint64_t mask, instruction *o)
{
	pseudo_t y = o->src1, z = o->src2;
	if (y && y->type == PSEUDO_REG && narrow_and_under_mask(i, mask, y, z))
		return 1;
	if (!is_constant(z))
		return z && z->type == PSEUDO_REG ? narrow_and_under_mask(i, mask, z, y) : 0;
	uint64_t c = uint64_t(z->value), e = mask & c;
	if (e == 0) {   // the constant sets no bit that matters
		replace_operand(i, &i->src1, y);
		return 1;
	}
	if (e == mask) {   // every bit that matters is set
		replace_operand(i, &i->src1, intern_constant_pseudo(int64_t(mask)));
		return 1;
	}
	if ((c & ~mask) && has_single_use(o->target)) {
		replace_operand(o, &o->src2, intern_constant_pseudo(int64_t(e)));
		return 1;
	}
	return 0;
}

// v, one operand of the or that i reads, and u the other; v = w and b.
int narrow_and_under_mask(instruction *i, uint64_t mask, pseudo_t v, pseudo_t u)
{
	instruction *a = register_def(v);
	instruction *o = register_def(i->src1);
	if (!a || a == i || !o || a->opcode != OP_AND || !is_constant(a->src2))
		return 0;
	uint64_t b = uint64_t(a->src2->value), t = mask & b;
	if (t == 0) {   // v gives no bit that matters
		replace_operand(i, &i->src1, u);
		return 1;
	}
	if (ptr_list_has_several(i->src1->users))
		return 0;
	if (t == mask) {   // the and keeps every bit that matters
		replace_operand(o, o->src1 == v ? &o->src1 : &o->src2, a->src1);
		return 1;
	}
	if ((b & ~mask) && has_single_use(v)) {
		replace_operand(a, &a->src2, intern_constant_pseudo(int64_t(t)));
		return 1;
	}
	return 0;
}

int narrow_shifted_or_under_mask(instruction *s, uint64_t mask)
{
	pseudo_t count = s->src2;
	if (!is_constant(count) || s->flagged || !is_word_width(s->size))
		return 0;
	uint64_t k = uint64_t(count->value);
	if (k >= s->size)
		return 0;
	instruction *o = register_def(s->src1);
	if (!o || o == s || o->opcode != OP_OR || !has_single_use(s->target))
		return 0;
	uint64_t bits = s->opcode == OP_LSR ? mask << k : mask >> k;
	return narrow_or_under_mask(s, bits & low_bits_mask(s->size), o);
}
