// Constant folding and the simplifier's rules for binary integer operations
// whose operands are constants or the same value: identities, strength
// reductions, and shifts by a constant count. Comparisons with a constant
// are in simplify_compare.cpp.
// All arithmetic on constant values is done on unsigned 64-bit words, so
// that no count, sign or overflow of the input is undefined here.
#include "ir/ir.h"

namespace {

uint64_t shift_left(uint64_t v, uint64_t count) { return count >= 64 ? 0 : v << count; }
uint64_t shift_right(uint64_t v, uint64_t count) { return count >= 64 ? 0 : v >> count; }

pseudo_t truth(bool value) { return intern_constant_pseudo(value ? 1 : 0); }

} // namespace

pseudo_t fold_constant_operation(int opcode, uint32_t width, const pseudo *a, const pseudo *b)
{
	bool unary = opcode == OP_NOT || opcode == OP_NEG;
	if (!is_word_width(width) || !is_constant(a) || (!unary && !is_constant(b)))
		return nullptr;
	uint64_t mask = low_bits_mask(width);
	int64_t sa = sign_extend(uint64_t(a->value), width);
	int64_t sb = unary ? 0 : sign_extend(uint64_t(b->value), width);
	uint64_t ua = uint64_t(a->value) & mask;
	uint64_t ub = unary ? 0 : uint64_t(b->value) & mask;
	uint64_t result;
	switch (opcode) {
	case OP_ADD:
		result = uint64_t(sa) + uint64_t(sb);
		break;
	case OP_SUB:
		result = uint64_t(sa) - uint64_t(sb);
		break;
	case OP_MUL:
		result = ua * ub;
		break;
	case OP_DIVU:
	case OP_MODU:
		if (!ub)
			return nullptr;
		result = opcode == OP_DIVU ? ua / ub : ua % ub;
		break;
	case OP_DIVS:
	case OP_MODS: {
		if (sb == 0 || (sa == INT64_MIN && sb == -1))
			return nullptr;
		// Division by -1 is a negation, so the narrow minimum wraps to itself.
		uint64_t quotient = sb == -1 ? 0 - uint64_t(sa) : uint64_t(sa / sb);
		result = opcode == OP_DIVS ? quotient : uint64_t(sa) - quotient * uint64_t(sb);
		break;
	}
	case OP_LSR:
		if (ub >= width)
			return nullptr;
		result = ua >> ub;
		break;
	case OP_ASR:
		if (ub >= width)
			return nullptr;
		result = uint64_t(sa >> ub);
		break;
	case OP_SHL:
		if (ub >= width)
			return nullptr;
		result = uint64_t(sa) << ub;
		break;
	case OP_AND:
		result = uint64_t(sa & sb);
		break;
	case OP_OR:
		result = uint64_t(sa | sb);
		break;
	case OP_XOR:
		result = uint64_t(sa ^ sb);
		break;
	case OP_SETEQ:
		return truth(sa == sb);
	case OP_SETNE:
		return truth(sa != sb);
	case OP_SETLT:
		return truth(sa < sb);
	case OP_SETLE:
		return truth(sa <= sb);
	case OP_SETGE:
		return truth(sa >= sb);
	case OP_SETGT:
		return truth(sa > sb);
	case OP_SETB:
		return truth(ua < ub);
	case OP_SETBE:
		return truth(ua <= ub);
	case OP_SETAE:
		return truth(ua >= ub);
	case OP_SETA:
		return truth(ua > ub);
	case OP_NOT:
		result = ~ua;
		break;
	case OP_NEG:
		result = 0 - uint64_t(sa);
		break;
	default:
		return nullptr;
	}
	return intern_constant_pseudo(int64_t(result & mask));
}

void rewrite_as_negation(instruction *insn, pseudo_t p)
{
	replace_operand(insn, &insn->src1, p);
	release_use_and_kill(&insn->src2);
	insn->opcode = OP_NEG;
}

namespace {

// The instruction becomes a unary operation on its first operand.
int become_unary(instruction *insn, int opcode)
{
	release_use_and_kill(&insn->src2);
	insn->opcode = opcode;
	return 1;
}

// The instruction becomes opcode a, b.
int rewrite_operation(instruction *insn, int opcode, pseudo_t a, pseudo_t b)
{
	operand_change changes[] = { { insn, &insn->src1, a }, { insn, &insn->src2, b } };
	change_operands(changes, 2);
	insn->opcode = opcode;
	return 1;
}

pseudo_t masked_constant(uint64_t value, uint32_t n) { return intern_constant_pseudo(int64_t(value & low_bits_mask(n))); }

// c op y, c a constant and y not.
int constant_left_operand(instruction *insn)
{
	pseudo_t x = insn->src1, y = insn->src2;
	uint64_t c = uint64_t(x->value);
	uint32_t n = insn->size;
	switch (insn->opcode) {
	case OP_MUL:
	case OP_LSR:
	case OP_ASR:
	case OP_SHL:
	case OP_AND:
		return c == 0 ? replace_with_value(insn, x) : 0;
	case OP_ADD:
	case OP_OR:
	case OP_XOR:
		return c == 0 ? replace_with_value(insn, y) : 0;
	case OP_SUB: {
		if (c == 0) {
			rewrite_as_negation(insn, y);
			return 1;
		}
		instruction *d = operand_def(insn, y);
		if (!d || !is_word_width(n))
			return 0;
		uint64_t sc = uint64_t(sign_extend(c, n));
		// c - (e - z) = z + (c - e)
		if (d->opcode == OP_SUB && is_constant(d->src1)) {
			uint64_t e = uint64_t(sign_extend(uint64_t(d->src1->value), n));
			return rewrite_operation(insn, OP_ADD, d->src2, masked_constant(sc - e, n));
		}
		// c - (z + e) = (c - e) - z
		if (d->opcode == OP_ADD && is_constant(d->src2)) {
			uint64_t e = uint64_t(sign_extend(uint64_t(d->src2->value), n));
			return rewrite_operation(insn, OP_SUB, masked_constant(sc - e, n), d->src1);
		}
		// Nothing of this shape: no change, and none reported.
		return 0;
	}
	default:
		return 0;
	}
}

// x op x.
int equal_operands(instruction *insn)
{
	switch (insn->opcode) {
	case OP_SUB:
	case OP_XOR:
		return replace_with_constant(insn, 0);
	case OP_AND:
	case OP_OR:
		return replace_with_value(insn, insn->src1);
	case OP_SETEQ:
	case OP_SETLE:
	case OP_SETGE:
	case OP_SETBE:
	case OP_SETAE:
		if (Wtautological_compare)
			warning(insn->pos, "self-comparison always evaluates to true");
		return replace_with_constant(insn, 1);
	case OP_SETLT:
	case OP_SETGT:
	case OP_SETB:
	case OP_SETA:
	case OP_SETNE:
		if (Wtautological_compare)
			warning(insn->pos, "self-comparison always evaluates to false");
		return replace_with_constant(insn, 0);
	default:
		return 0;
	}
}

// x + c, x = o - z: (o + c) - z.
int add_constant(instruction *insn)
{
	pseudo_t x = insn->src1;
	uint64_t c = uint64_t(insn->src2->value);
	uint32_t n = insn->size;
	if (c == 0)
		return replace_with_value(insn, x);
	instruction *d = operand_def(insn, x);
	if (!d || d->opcode != OP_SUB || !is_constant(d->src1))
		return 0;
	uint64_t o = uint64_t(sign_extend(uint64_t(d->src1->value), n));
	return rewrite_operation(insn, OP_SUB, masked_constant(o + uint64_t(sign_extend(c, n)), n), d->src2);
}

// x and c, when x is known to have only the low bits of width set.
int and_of_narrow_value(instruction *insn, uint32_t width)
{
	if (!is_word_width(width))
		return 0;
	uint64_t c = uint64_t(insn->src2->value), m = low_bits_mask(width);
	if ((c & m) == m)
		return replace_with_value(insn, insn->src1);
	if (c > m) {
		replace_operand(insn, &insn->src2, intern_constant_pseudo(int64_t(c & m)));
		return 1;
	}
	return 0;
}

int and_constant(instruction *insn)
{
	pseudo_t x = insn->src1, y = insn->src2;
	uint64_t c = uint64_t(y->value), m = low_bits_mask(insn->size);
	if (c == 0)
		return replace_with_value(insn, y);
	if ((c & m) == m)
		return replace_with_value(insn, x);
	instruction *d = operand_def(insn, x);
	if (!d)
		return 0;
	switch (d->opcode) {
	case OP_LSR:
	case OP_SHL:
		return narrow_shifted_or_under_mask(d, c) ? 1 : 0;
	case OP_OR:
		return narrow_or_under_mask(insn, c, d) ? 1 : 0;
	case OP_ZEXT:
		return and_of_narrow_value(insn, source_width(d));
	default:
		if (is_comparison_opcode(d->opcode))
			return and_of_narrow_value(insn, 1);
		return 0;
	}
}

// x op c, c a constant and x not; integer arithmetic and bit operations.
int constant_right_operand(instruction *insn)
{
	pseudo_t x = insn->src1, y = insn->src2;
	uint64_t c = uint64_t(y->value);
	uint32_t n = insn->size;
	uint64_t m = low_bits_mask(n);
	switch (insn->opcode) {
	case OP_ADD:
		return add_constant(insn);
	case OP_SUB: {
		if (c == 0)
			return replace_with_value(insn, x);
		// x - c = x + (-c), and then the rules of an addition.
		replace_operand(insn, &insn->src2, masked_constant(0 - uint64_t(sign_extend(c, n)), n));
		insn->opcode = OP_ADD;
		int result = add_constant(insn);
		return result ? result : 1;
	}
	case OP_MUL:
		if (c == 1)
			return replace_with_value(insn, x);
		if (c == 0)
			return replace_with_value(insn, y);
		return (c & m) == m ? become_unary(insn, OP_NEG) : 0;
	case OP_DIVU:
		return c == 1 ? replace_with_value(insn, x) : 0;
	case OP_DIVS:
		if (c == 1)
			return replace_with_value(insn, x);
		return (c & m) == m ? become_unary(insn, OP_NEG) : 0;
	case OP_MODU:
	case OP_MODS:
		return c == 1 ? replace_with_constant(insn, 0) : 0;
	case OP_AND:
		return and_constant(insn);
	case OP_OR:
		if (c == 0)
			return replace_with_value(insn, x);
		return (c & m) == m ? replace_with_value(insn, y) : 0;
	case OP_XOR:
		if (c == 0)
			return replace_with_value(insn, x);
		return (c & m) == m ? become_unary(insn, OP_NOT) : 0;
	default:
		return 0;
	}
}

// A count at least the width: the shift is marked once, for the linearizer's
// report, and a count that reads as negative is stored as such.
int out_of_range_shift(instruction *insn, uint64_t c)
{
	uint32_t n = insn->size;
	if (insn->flagged)
		return 0;
	insn->flagged = 1;
	int64_t count = int64_t(c);
	if (is_word_width(n) && (c >> (n - 1)) == 1)
		count = sign_extend(c, n);
	if (bits_in_int > 0 && bits_in_int < 64 && shift_right(uint64_t(count), uint64_t(bits_in_int)) == 0)
		count = sign_extend(uint64_t(count), uint32_t(bits_in_int));
	if (count < 0)
		replace_operand(insn, &insn->src2, intern_constant_pseudo(count));
	return 0;
}

// The count of a shift d by a constant, when it is at most limit.
bool constant_count(const instruction *d, uint64_t limit, uint64_t *count)
{
	if (!is_constant(d->src2) || uint64_t(d->src2->value) > limit)
		return false;
	*count = uint64_t(d->src2->value);
	return true;
}

// The shift shifts d's operand by s instead, or gives 0 when s is the width
// or more.
int combine_shifts(instruction *insn, const instruction *d, uint64_t s)
{
	if (s >= insn->size)
		return replace_with_constant(insn, 0);
	return rewrite_operation(insn, insn->opcode, d->src1, intern_constant_pseudo(int64_t(s)));
}

int shift_right_logical(instruction *insn, instruction *d, uint64_t c)
{
	uint32_t n = insn->size;
	uint64_t a;
	uint32_t w = n;
	if (d->opcode == OP_ZEXT && source_width(d) && source_width(d) < w)
		w = source_width(d);
	if (c >= w)
		return replace_with_constant(insn, 0);
	switch (d->opcode) {
	case OP_LSR:
		return constant_count(d, n, &a) ? combine_shifts(insn, d, a + c) : 0;
	case OP_SHL:
		// (z shl c) lsr c = z and the low n - c bits
		if (d->src2 != insn->src2)
			return 0;
		return rewrite_operation(insn, OP_AND, d->src1, intern_constant_pseudo(int64_t(low_bits_mask(uint32_t(n - c)))));
	case OP_AND: {
		if (!is_constant(d->src2))
			return 0;
		uint64_t s = uint64_t(d->src2->value), kept = shift_left(low_bits_mask(uint32_t(n - c)), c);
		if ((s & kept) == 0)
			return replace_with_constant(insn, 0);
		if ((s & kept) == kept) {
			replace_operand(insn, &insn->src1, d->src1);
			return 1;
		}
		if (!has_single_use(insn->src1))
			return 0;
		// (z and s) lsr c = (z lsr c) and (s shr c)
		replace_operand(d, &d->src2, insn->src2);
		d->opcode = OP_LSR;
		replace_operand(insn, &insn->src2, intern_constant_pseudo(int64_t(s >> c)));
		insn->opcode = OP_AND;
		return 1;
	}
	case OP_OR:
		return narrow_or_under_mask(insn, shift_left(low_bits_mask(w), c) & low_bits_mask(n), d) ? 1 : 0;
	default:
		return 0;
	}
}

int shift_right_arithmetic(instruction *insn, instruction *d, uint64_t c)
{
	uint32_t n = insn->size;
	uint64_t a;
	switch (d->opcode) {
	case OP_ZEXT:
		// The sign bit of a zero extension is clear.
		insn->opcode = OP_LSR;
		return 1;
	case OP_LSR:
		if (!constant_count(d, n, &a) || a < 1)
			return 0;
		insn->opcode = OP_LSR;
		return combine_shifts(insn, d, a + c);
	case OP_ASR:
		if (!constant_count(d, n, &a) || a < 1)
			return 0;
		return rewrite_operation(insn, OP_ASR, d->src1, intern_constant_pseudo(int64_t(a + c < n ? a + c : n - 1)));
	default:
		return 0;
	}
}

int shift_left_logical(instruction *insn, instruction *d, uint64_t c)
{
	uint32_t n = insn->size;
	uint64_t a;
	uint64_t kept = low_bits_mask(n) >> c;
	switch (d->opcode) {
	case OP_LSR:
		// (z lsr c) shl c = z and all but the low c bits
		if (d->src2 != insn->src2)
			return 0;
		return rewrite_operation(insn, OP_AND, d->src1,
		                         intern_constant_pseudo(int64_t(shift_left(low_bits_mask(uint32_t(n - c)), c))));
	case OP_SHL:
		return constant_count(d, n, &a) ? combine_shifts(insn, d, a + c) : 0;
	case OP_AND: {
		if (!is_constant(d->src2))
			return 0;
		uint64_t s = uint64_t(d->src2->value);
		if ((s & kept) == 0)
			return replace_with_constant(insn, 0);
		if ((s & kept) == kept) {
			replace_operand(insn, &insn->src1, d->src1);
			return 1;
		}
		return 0;
	}
	case OP_OR:
		return narrow_or_under_mask(insn, kept, d) ? 1 : 0;
	default:
		return 0;
	}
}

int constant_shift(instruction *insn)
{
	uint64_t c = uint64_t(insn->src2->value);
	if (c == 0)
		return replace_with_value(insn, insn->src1);
	if (c >= insn->size)
		return out_of_range_shift(insn, c);
	if (!is_word_width(insn->size))
		return 0;
	instruction *d = operand_def(insn, insn->src1);
	if (!d)
		return 0;
	switch (insn->opcode) {
	case OP_LSR:
		return shift_right_logical(insn, d, c);
	case OP_ASR:
		return shift_right_arithmetic(insn, d, c);
	default:
		return shift_left_logical(insn, d, c);
	}
}

} // namespace

int simplify_binary_operands(instruction *insn)
{
	pseudo_t x = insn->src1, y = insn->src2;
	int op = insn->opcode;
	bool compare = opcode_properties[op].op_flags & OPFLAG_COMPARE;
	if (is_constant(x) && is_constant(y)) {
		pseudo_t result = fold_constant_operation(op, compare ? compared_width(insn) : insn->size, x, y);
		return result ? replace_with_value(insn, result) : 0;
	}
	if (is_constant(x))
		return op <= OP_XOR ? constant_left_operand(insn) : 0;
	if (!is_constant(y))
		return x == y ? equal_operands(insn) : 0;
	if (compare)
		return simplify_constant_comparison(insn);
	if (op == OP_LSR || op == OP_ASR || op == OP_SHL)
		return constant_shift(insn);
	// The rules below compute masks of the operation's width.
	if (!is_word_width(insn->size))
		return 0;
	return constant_right_operand(insn);
}
