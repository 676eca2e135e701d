// Conversions between C types, truth values, and the branches of
// conditions.
#include <initializer_list>
#include <utility>

#include "ir/ir.h"

namespace {

// Void pointers have a class of their own because converting to or from one resizes like an
// unsigned integer instead of emitting a pointer cast.
enum conversion_class {
	CLASS_OTHER,
	CLASS_UNSIGNED,
	CLASS_SIGNED,
	CLASS_POINTER,
	CLASS_VOID_POINTER,
	CLASS_FLOAT,
};

// The class is read on the type under all its nodes; the signedness on
// the type as given.
conversion_class class_of(symbol *type)
{
	symbol *t = step_nodes(type);
	if (!t)
		return CLASS_OTHER;
	// Enums, bitfields, restrict and fouled types fall to the signedness test like integers. Any
	// other non-pointer type is float or integer by its base type, else CLASS_OTHER (a struct, for
	// one).
	switch (t->type) {
	case SYM_ENUM:
	case SYM_BITFIELD:
	case SYM_RESTRICT:
	case SYM_FOULED:
		break;
	case SYM_POINTER:
		return t->ctype.base_type == &void_ctype ? CLASS_VOID_POINTER : CLASS_POINTER;
	default:
		if (t->ctype.base_type == &fp_type)
			return CLASS_FLOAT;
		if (t->ctype.base_type != &int_type)
			return CLASS_OTHER;
		break;
	}
	return is_signed_type(type) ? CLASS_SIGNED : CLASS_UNSIGNED;
}

pseudo_t emit_convert_insn(entrypoint *ep, int opcode, pseudo_t value, symbol *from, symbol *to)
{
	instruction *insn = make_insn(opcode, to);
	insn->target = alloc_pseudo(insn);
	add_operand_use(insn, &insn->src1, value);
	insn->source_type = from;
	append_insn(ep, insn);
	return insn->target;
}

// Between integers (and from a void pointer read as an integer): nothing
// for the same size, else a truncation or an extension.
pseudo_t resize_integer(entrypoint *ep, pseudo_t value, symbol *from, symbol *to, bool sign_extend)
{
	// Sizes are in bits. A 32-bit int to a 64-bit long with sign_extend gives OP_SEXT. 64 bits to
	// 8 gives OP_TRUNC whatever sign_extend says.
	int s = from->bit_size, d = to->bit_size;
	if (s == d)
		return value;
	if (d < s)
		return emit_convert_insn(ep, OP_TRUNC, value, from, to);
	return emit_convert_insn(ep, sign_extend ? OP_SEXT : OP_ZEXT, value, from, to);
}

// The unsigned integer type that holds a pointer: the size_t type where
// it has the pointer's size (every built-in data model), else the unsigned
// type of that size. A pointer resized to an integer goes through it, in
// one conversion each way, so the step can never repeat itself.
symbol *pointer_sized_integer()
{
	symbol *size_t_type = size_t_ctype;
	if (size_t_type && size_t_type->bit_size == bits_in_pointer)
		return size_t_type;
	// The first candidate of the pointer's size wins, so where unsigned long and unsigned long
	// long are both 64 bits, unsigned long is taken. If none matches, size_t is returned at its
	// own size.
	for (symbol *candidate : { &ulong_ctype, &ullong_ctype, &uint_ctype, &ushort_ctype, &uint128_ctype })
		if (candidate->bit_size == bits_in_pointer)
			return candidate;
	return size_t_type;
}

pseudo_t pointer_to_integer(entrypoint *ep, pseudo_t value, symbol *from, symbol *to)
{
	// A 64-bit pointer to a 32-bit int becomes PTRTU to the pointer-sized integer, then TRUNC. To
	// a wider integer it is zero-extended, since sign_extend is false.
	if (from->bit_size == to->bit_size)
		return emit_convert_insn(ep, OP_PTRTU, value, from, to);
	if (Wpointer_to_int_cast)
		warning(current_pos, "non size-preserving pointer to integer cast");
	symbol *word = pointer_sized_integer();
	value = emit_convert_insn(ep, OP_PTRTU, value, from, word);
	return resize_integer(ep, value, word, to, false);
}

pseudo_t integer_to_pointer(entrypoint *ep, pseudo_t value, symbol *from, symbol *to, bool is_signed)
{
	// A constant zero skips the resize and the warning even when the sizes differ. A 32-bit signed
	// value to a 64-bit pointer is first sign-extended to the pointer-sized integer, then
	// converted by UTPTR from that type.
	if (from->bit_size != to->bit_size && !(value->type == PSEUDO_VAL && value->value == 0)) {
		if (Wint_to_pointer_cast)
			warning(current_pos, "non size-preserving integer to pointer cast");
		symbol *word = pointer_sized_integer();
		value = resize_integer(ep, value, from, word, is_signed);
		from = word;
	}
	return emit_convert_insn(ep, OP_UTPTR, value, from, to);
}

pseudo_t to_integer(entrypoint *ep, pseudo_t value, symbol *from, conversion_class s, symbol *to)
{
	switch (s) {
	case CLASS_UNSIGNED:
	case CLASS_VOID_POINTER:
		return resize_integer(ep, value, from, to, false);
	case CLASS_SIGNED:
		return resize_integer(ep, value, from, to, true);
	case CLASS_POINTER:
		return pointer_to_integer(ep, value, from, to);
	case CLASS_FLOAT:
		// Float to integer takes the signedness of the target type to choose between FCVTS and
		// FCVTU.
		return emit_convert_insn(ep, is_signed_type(to) ? OP_FCVTS : OP_FCVTU, value, from, to);
	default:
		return void_pseudo;
	}
}

pseudo_t to_float(entrypoint *ep, pseudo_t value, symbol *from, conversion_class s, symbol *to)
{
	switch (s) {
	case CLASS_UNSIGNED:
		return emit_convert_insn(ep, OP_UCVTF, value, from, to);
	case CLASS_SIGNED:
		return emit_convert_insn(ep, OP_SCVTF, value, from, to);
	case CLASS_FLOAT:
		// Floats of the same size pass unchanged. Float to double emits FCVTF. Pointers and other
		// classes have no conversion to float and give the void pseudo.
		if (from->bit_size == to->bit_size)
			return value;
		return emit_convert_insn(ep, OP_FCVTF, value, from, to);
	default:
		return void_pseudo;
	}
}

pseudo_t to_pointer(entrypoint *ep, pseudo_t value, symbol *from, conversion_class s, symbol *to)
{
	switch (s) {
	case CLASS_UNSIGNED:
	case CLASS_SIGNED:
		return integer_to_pointer(ep, value, from, to, s == CLASS_SIGNED);
	case CLASS_POINTER:
	case CLASS_VOID_POINTER:
		// Between pointer types the conversion is a cast, whatever the sizes.
		return emit_convert_insn(ep, OP_PTRCAST, value, from, to);
	default:
		return void_pseudo;
	}
}

pseudo_t to_void_pointer(entrypoint *ep, pseudo_t value, symbol *from, conversion_class s, symbol *to)
{
	switch (s) {
	case CLASS_UNSIGNED:
	case CLASS_POINTER:
	case CLASS_VOID_POINTER:
		// Toward a void pointer every integer-like source is resized like an integer,
		// sign-extending only signed sources.
		return resize_integer(ep, value, from, to, false);
	case CLASS_SIGNED:
		return resize_integer(ep, value, from, to, true);
	default:
		return void_pseudo;
	}
}

bool is_constant(pseudo_t p, int64_t value)
{
	// Only constant pseudos match. A register whose value is known to be 0 does not.
	return p->type == PSEUDO_VAL && p->value == value;
}

} // namespace

pseudo_t emit_conversion(entrypoint *ep, pseudo_t value, symbol *from, symbol *to)
{
	// Unsized types (negative bit_size), a missing type or a void value all give the void pseudo,
	// which callers must expect.
	if (value == void_pseudo || !from || !to || from->bit_size < 0 || to->bit_size < 0)
		return void_pseudo;
	conversion_class s = class_of(from);
	switch (class_of(to)) {
	case CLASS_UNSIGNED:
	case CLASS_SIGNED:
		return to_integer(ep, value, from, s, to);
	case CLASS_FLOAT:
		return to_float(ep, value, from, s, to);
	case CLASS_POINTER:
		return to_pointer(ep, value, from, s, to);
	case CLASS_VOID_POINTER:
		return to_void_pointer(ep, value, from, s, to);
	default:
		// A non-scalar target passes the value only when both types are the same after one node
		// step, for example a struct to itself.
		return step_node(from) == step_node(to) ? value : void_pseudo;
	}
}

pseudo_t linearize_truth_value(entrypoint *ep, expression *expr)
{
	pseudo_t value = linearize_expr_node(ep, expr);
	if (value == void_pseudo || !expr || !expr->ctype)
		return void_pseudo;
	symbol *type = expr->ctype;
	// Values that are already bool, or the constants 0 and 1, need no comparison.
	if (step_node(type) == &bool_ctype || is_constant(value, 0) || is_constant(value, 1))
		return value;
	pseudo_t zero;
	int opcode = OP_SETNE;
	if (is_float_type(type)) {
		instruction *insn = make_insn(OP_SETFVAL, type);
		insn->target = alloc_pseudo(insn);
		insn->fvalue = 0;
		append_insn(ep, insn);
		zero = insn->target;
		// A float is compared with a zero made by SETFVAL, using the float counterpart of SETNE
		// from the opcode property table.
		opcode = opcode_properties[OP_SETNE].float_twin;
	} else {
		zero = intern_constant_pseudo(0);
	}
	pseudo_t result = emit_binary(ep, &bool_ctype, opcode, value, zero);
	// The result has type bool, so the compared operand's type is kept on the instruction.
	result->def->operand_type = type;
	return result;
}

void emit_cbr(entrypoint *ep, pseudo_t cond, basic_block *if_true, basic_block *if_false)
{
	basic_block *bb = ep->active_block;
	if (!bb)
		return;
	// Without an active block (code after a jump) nothing is emitted. When if_true and if_false
	// are the same block, both edge lists get it twice.
	instruction *br = make_insn(OP_CBR, nullptr);
	add_operand_use(br, &br->cond, cond);
	br->bb_true = if_true;
	br->bb_false = if_false;
	add_ptr_list(&if_true->parents, bb);
	add_ptr_list(&if_false->parents, bb);
	add_ptr_list(&bb->children, if_true);
	add_ptr_list(&bb->children, if_false);
	append_insn(ep, br);
}

void emit_condition_branch(entrypoint *ep, expression *expr, basic_block *if_true, basic_block *if_false)
{
	// The loop ends when the expression is missing, its type is unusable, or no active block
	// remains. Each leaf case closes the block with a branch and returns.
	while (expr && usable(expr->ctype) && ep->active_block) {
		switch (expr->type) {
		case EXPR_LOGIC: {
			// In a || b, a true left side jumps to if_true and a false one to next, where b is
			// tested. In a && b, a false left side jumps to if_false.
			basic_block *next = new_block(ep, expr->pos);
			if (expr->op == SPECIAL_BAR_BAR)
				emit_condition_branch(ep, expr->left, if_true, next);
			else
				emit_condition_branch(ep, expr->left, next, if_false);
			start_block(ep, next);
			expr = expr->right;
			continue;
		}
		case EXPR_PREFIX:
			if (expr->op == '!') {
				// The targets are swapped instead of emitting a negation, so !!x swaps twice and
				// tests x itself.
				std::swap(if_true, if_false);
				expr = expr->operand;
				continue;
			}
			break;
		case EXPR_INTEGER:
			// Constant conditions become one unconditional branch. A string literal always takes
			// the true branch.
			branch_to(ep, expr->value ? if_true : if_false);
			return;
		case EXPR_STRING_LIT:
			branch_to(ep, if_true);
			return;
		case EXPR_FLOAT:
			branch_to(ep, expr->fvalue != 0 ? if_true : if_false);
			return;
		case EXPR_COMPARISON: {
			// A comparison already yields a truth value, so it is linearized directly, with
			// current_pos set to its position.
			current_pos = expr->pos;
			pseudo_t cond = linearize_expr_node(ep, expr);
			emit_cbr(ep, cond, if_true, if_false);
			return;
		}
		default:
			break;
		}
		// Every other expression, including prefix operators other than '!', is compared with zero
		// by linearize_truth_value.
		emit_cbr(ep, linearize_truth_value(ep, expr), if_true, if_false);
		return;
	}
}
