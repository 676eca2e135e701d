// Integer comparisons with a constant right operand: tests of a truth value
// against 0 or 1, the canonical forms of ordered comparisons at the edges of
// the range, and what the definition of the compared value tells.
// k is the width of the compared values (the operand type's bit size);
// every constant made here is masked to it.
#include "ir/ir.h"

namespace {

bool has_single_bit(uint64_t v) { return v && !(v & (v - 1)); }

bool is_signed_order(int op) { return opcode_properties[op].op_flags & OPFLAG_SIGNED; }

// The comparison becomes opcode x, value.
int rewrite_comparison(instruction *insn, int opcode, uint64_t value)
{
	replace_operand(insn, &insn->src2, intern_constant_pseudo(int64_t(value & low_bits_mask(compared_width(insn)))));
	insn->opcode = opcode;
	return 1;
}

// d, a truncation, becomes an and of its operand with mask at the width of
// its source, so that a test for equality reads the wider value.
void widen_truncation(instruction *insn, instruction *d, uint64_t mask)
{
	symbol *source = d->source_type;
	replace_operand(d, &d->src2, intern_constant_pseudo(int64_t(mask)));
	d->opcode = OP_AND;
	d->type = source;
	d->size = source_width(d);
	d->src3 = nullptr;
	insn->operand_type = source;
}

// The comparison compares the operand of d, an extension, instead.
int compare_extension_operand(instruction *insn, const instruction *d, int opcode, pseudo_t constant)
{
	symbol *source = d->source_type;
	operand_change changes[] = { { insn, &insn->src2, constant }, { insn, &insn->src1, d->src1 } };
	change_operands(changes, 2);
	insn->operand_type = source;
	insn->opcode = opcode;
	return 1;
}

// x = c or x != c, c of 0 or 1. Returns -1 when no rule applied.
int equality_with_truth(instruction *insn, instruction *d, uint64_t c)
{
	int op = insn->opcode;
	// "= 1" and "!= 0" keep the sense of x; "= 0" and "!= 1" negate it.
	bool same = (op == OP_SETEQ) == (c == 1);
	if (same && insn->size == 1 && d->size == 1)
		return replace_with_value(insn, insn->src1);
	if (is_comparison_opcode(d->opcode)) {
		int opcode = same ? d->opcode : opcode_properties[d->opcode].negated;
		symbol *type = d->operand_type;
		operand_change changes[] = { { insn, &insn->src2, d->src2 }, { insn, &insn->src1, d->src1 } };
		change_operands(changes, 2);
		insn->opcode = opcode;
		insn->operand_type = type;
		return 1;
	}
	if (d->opcode == OP_AND && is_constant_value(d->src2, 1) && d->size == insn->size && same)
		return replace_with_value(insn, insn->src1);
	if (d->opcode == OP_TRUNC && has_single_use(insn->src1) && is_word_width(d->size)) {
		// The twin rule on the definition also widens the compared type.
		widen_truncation(insn, d, low_bits_mask(d->size));
		return 1;
	}
	if (d->opcode == OP_ZEXT || (d->opcode == OP_SEXT && !(c == 1 && source_width(d) == 1)))
		return compare_extension_operand(insn, d, op, insn->src2);
	return -1;
}

// x = and(z, s) compared with r.
int compare_masked(instruction *insn, const instruction *d, uint64_t r)
{
	if (!is_constant(d->src2) || !is_word_width(d->size))
		return 0;
	uint64_t s = uint64_t(d->src2->value);
	uint64_t sign = uint64_t(1) << (d->size - 1);
	int op = insn->opcode;
	switch (op) {
	case OP_SETEQ:
	case OP_SETNE:
		if (r & ~s)
			return replace_with_constant(insn, op == OP_SETNE);
		if (r == s && has_single_bit(s))
			return rewrite_comparison(insn, op == OP_SETEQ ? OP_SETNE : OP_SETEQ, 0);
		return 0;
	case OP_SETLT:
	case OP_SETLE:
	case OP_SETGE:
	case OP_SETGT: {
		// 0 <= x <= s when s keeps the sign bit clear.
		if (s & sign)
			return 0;
		int64_t v = int64_t(uint64_t(sign_extend(r, d->size)) - (op == OP_SETLT || op == OP_SETGE ? 1 : 0));
		bool below = op == OP_SETLT || op == OP_SETLE;
		if (v < 0)
			return replace_with_constant(insn, below ? 0 : 1);
		if (v >= int64_t(s))
			return replace_with_constant(insn, below ? 1 : 0);
		if (op == OP_SETLE && r == 0)
			return rewrite_comparison(insn, OP_SETEQ, 0);
		if (op == OP_SETGT && r == 0)
			return rewrite_comparison(insn, OP_SETNE, 0);
		return 0;
	}
	case OP_SETB:
		return r > s ? replace_with_constant(insn, 1) : 0;
	case OP_SETBE:
		return r >= s ? replace_with_constant(insn, 1) : 0;
	case OP_SETAE:
		return r > s ? replace_with_constant(insn, 0) : 0;
	case OP_SETA:
		return r >= s ? replace_with_constant(insn, 0) : 0;
	default:
		return 0;
	}
}

// x = or(z, s) compared with r.
int compare_with_bits_set(instruction *insn, const instruction *d, uint64_t r)
{
	if (!is_constant(d->src2) || !is_word_width(d->size))
		return 0;
	uint64_t s = uint64_t(d->src2->value);
	uint64_t sign = uint64_t(1) << (d->size - 1);
	int op = insn->opcode;
	switch (op) {
	case OP_SETEQ:
	case OP_SETNE:
		return s & ~r ? replace_with_constant(insn, op == OP_SETNE) : 0;
	case OP_SETLT:
	case OP_SETLE:
	case OP_SETGE:
	case OP_SETGT: {
		// x <= -1 when s has the sign bit.
		if (!(s & sign))
			return 0;
		uint64_t bound = r - (op == OP_SETLT || op == OP_SETGE ? 1 : 0);
		if (sign_extend(bound, d->size) < -1)
			return 0;
		return replace_with_constant(insn, op == OP_SETLT || op == OP_SETLE ? 1 : 0);
	}
	case OP_SETB:
		return s >= r ? replace_with_constant(insn, 0) : 0;
	case OP_SETBE:
		return s > r ? replace_with_constant(insn, 0) : 0;
	case OP_SETAE:
	case OP_SETA:
		return s > r ? replace_with_constant(insn, 1) : 0;
	default:
		return 0;
	}
}

// x = zext(z) from w bits compared with r.
int compare_zero_extended(instruction *insn, const instruction *d, uint64_t r, uint32_t k)
{
	uint32_t w = source_width(d);
	if (!is_word_width(w))
		return 0;
	int op = insn->opcode;
	uint64_t top = low_bits_mask(w);
	if (r <= top) {
		int opcode = is_signed_order(op) ? opcode_properties[op].sign_twin : op;
		return compare_extension_operand(insn, d, opcode, insn->src2);
	}
	bool above = sign_extend(r, k) > int64_t(top);
	switch (op) {
	case OP_SETLT:
	case OP_SETLE:
		return replace_with_constant(insn, above ? 1 : 0);
	case OP_SETGE:
	case OP_SETGT:
		return replace_with_constant(insn, above ? 0 : 1);
	case OP_SETB:
	case OP_SETBE:
		return replace_with_constant(insn, 1);
	case OP_SETAE:
	case OP_SETA:
		return replace_with_constant(insn, 0);
	default:
		return 0;
	}
}

// x = sext(z) from w bits compared with r.
int compare_sign_extended(instruction *insn, const instruction *d, uint64_t r, uint32_t k)
{
	uint32_t w = source_width(d);
	if (!is_word_width(w))
		return 0;
	int op = insn->opcode;
	uint64_t narrow = r & low_bits_mask(w);
	if (sign_extend(narrow, w) == sign_extend(r, k))
		return compare_extension_operand(insn, d, op, intern_constant_pseudo(int64_t(narrow)));
	bool negative = (r >> (k - 1)) & 1;
	switch (op) {
	case OP_SETLT:
	case OP_SETLE:
		return replace_with_constant(insn, negative ? 0 : 1);
	case OP_SETGE:
	case OP_SETGT:
		return replace_with_constant(insn, negative ? 1 : 0);
	case OP_SETBE:
	case OP_SETA:
		// r lies between the values of either sign: the sign of z decides.
		if (r < (uint64_t(1) << (w - 1)))
			return 0;
		return compare_extension_operand(insn, d, op == OP_SETBE ? OP_SETGE : OP_SETLT, intern_constant_pseudo(0));
	default:
		return 0;
	}
}

int rules_on_definition(instruction *insn)
{
	instruction *d = operand_def(insn, insn->src1);
	if (!d)
		return 0;
	uint32_t k = compared_width(insn);
	uint64_t r = uint64_t(insn->src2->value) & low_bits_mask(k);
	int op = insn->opcode;
	switch (d->opcode) {
	case OP_AND:
		return compare_masked(insn, d, r);
	case OP_OR:
		return compare_with_bits_set(insn, d, r);
	case OP_TRUNC:
		if ((op != OP_SETEQ && op != OP_SETNE) || !has_single_use(insn->src1))
			return 0;
		widen_truncation(insn, d, low_bits_mask(k));
		return 1;
	case OP_ZEXT:
		return compare_zero_extended(insn, d, r, k);
	case OP_SEXT:
		return compare_sign_extended(insn, d, r, k);
	default:
		return 0;
	}
}

// What an ordered comparison with a constant at the edge of the range
// becomes.
struct canonical_form {
	enum { NONE, CONSTANT, REWRITE, REWRITE_THEN } kind;
	int opcode;        // REWRITE*: the new comparison
	uint64_t value;    // CONSTANT: the result; REWRITE*: the new constant
};

canonical_form ordered_form(int op, uint64_t c, uint32_t k)
{
	uint64_t umax = low_bits_mask(k);
	uint64_t min = uint64_t(1) << (k - 1), max = min - 1;
	bool negative = c & min;
	auto constant = [](uint64_t v) { return canonical_form{ canonical_form::CONSTANT, 0, v }; };
	auto rewrite = [](int opcode, uint64_t v) { return canonical_form{ canonical_form::REWRITE, opcode, v }; };
	auto then = [](int opcode, uint64_t v) { return canonical_form{ canonical_form::REWRITE_THEN, opcode, v }; };
	switch (op) {
	case OP_SETLT:
		if (c == min)
			return constant(0);
		if (c == max)
			return rewrite(OP_SETNE, max);
		if (c == ((min + 1) & umax))
			return rewrite(OP_SETEQ, min);
		if (c != 0 && !negative)
			return then(OP_SETLE, c - 1);
		break;
	case OP_SETLE:
		if (c == max)
			return constant(1);
		if (c == min)
			return rewrite(OP_SETEQ, min);
		if (c == ((max - 1) & umax))
			return rewrite(OP_SETNE, max);
		if (negative)
			return then(OP_SETLT, c + 1);
		break;
	case OP_SETGE:
		if (c == min)
			return constant(1);
		if (c == max)
			return rewrite(OP_SETEQ, max);
		if (c == ((min + 1) & umax))
			return rewrite(OP_SETNE, min);
		if (c != 0 && !negative)
			return then(OP_SETGT, c - 1);
		break;
	case OP_SETGT:
		if (c == max)
			return constant(0);
		if (c == min)
			return rewrite(OP_SETNE, min);
		if (c == ((max - 1) & umax))
			return rewrite(OP_SETEQ, max);
		if (negative)
			return then(OP_SETGE, c + 1);
		break;
	case OP_SETB:
		if (c == 1)
			return rewrite(OP_SETEQ, 0);
		if (c == 0)
			return constant(0);
		if (c == umax)
			return rewrite(OP_SETNE, umax);
		return then(OP_SETBE, c - 1);
	case OP_SETBE:
		if (c == 0)
			return rewrite(OP_SETEQ, 0);
		if (c == umax)
			return constant(1);
		if (c == ((umax - 1) & umax))
			return rewrite(OP_SETNE, umax);
		if (c == max)
			return then(OP_SETGE, 0);
		break;
	case OP_SETAE:
		if (c == 1)
			return rewrite(OP_SETNE, 0);
		if (c == 0)
			return constant(1);
		if (c == umax)
			return rewrite(OP_SETEQ, umax);
		return then(OP_SETA, c - 1);
	case OP_SETA:
		if (c == 0)
			return rewrite(OP_SETNE, 0);
		if (c == umax)
			return constant(0);
		if (c == ((umax - 1) & umax))
			return rewrite(OP_SETEQ, umax);
		if (c == max)
			return then(OP_SETLT, 0);
		break;
	default:
		break;
	}
	return canonical_form{ canonical_form::NONE, 0, 0 };
}

} // namespace

int simplify_constant_comparison(instruction *insn)
{
	uint32_t k = compared_width(insn);
	if (!is_word_width(k))
		return 0;
	int op = insn->opcode;
	uint64_t c = uint64_t(insn->src2->value) & low_bits_mask(k);
	if ((op == OP_SETEQ || op == OP_SETNE) && c <= 1) {
		instruction *d = operand_def(insn, insn->src1);
		if (!d)
			return 0;
		int result = equality_with_truth(insn, d, c);
		if (result >= 0)
			return result;
		return rules_on_definition(insn);
	}
	canonical_form form = ordered_form(op, c, k);
	switch (form.kind) {
	case canonical_form::CONSTANT:
		return replace_with_constant(insn, int64_t(form.value));
	case canonical_form::REWRITE:
		return rewrite_comparison(insn, form.opcode, form.value);
	case canonical_form::REWRITE_THEN:
		rewrite_comparison(insn, form.opcode, form.value);
		rules_on_definition(insn);
		return 1;
	default:
		return rules_on_definition(insn);
	}
}
