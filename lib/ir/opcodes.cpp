// The opcode table: printed names and the properties the linearizer and the
// simplifier consult.
#include "ir/ir.h"

// Each row of IR_OPCODES expands here and again in opcode_names below, so both arrays share one
// opcode order; this table drops the name column.
const opcode_property opcode_properties[OP_COUNT] = {
#define IR_OPCODE_ROW(op, name, operands, flags, negated, swapped, sign_twin, float_twin) \
	{ negated, swapped, sign_twin, float_twin, operands, flags },
	IR_OPCODES(IR_OPCODE_ROW)
#undef IR_OPCODE_ROW
};

const char *const opcode_names[OP_COUNT] = {
#define IR_OPCODE_NAME(op, name, operands, flags, negated, swapped, sign_twin, float_twin) name,
	IR_OPCODES(IR_OPCODE_NAME)
#undef IR_OPCODE_NAME
};

bool may_trap(const instruction *insn)
{
	switch (insn->opcode) {
	case OP_DIVU:
	case OP_MODU:
	case OP_DIVS:
	case OP_MODS: {
		const pseudo *divisor = insn->src2;
		bool is_signed = insn->opcode == OP_DIVS || insn->opcode == OP_MODS;
		// A divisor that is not a constant always counts as trapping; a constant one counts only
		// when is_safe_divisor rejects it for this instruction's size and signedness.
		return !is_constant(divisor) ||
		       !is_safe_divisor(uint64_t(divisor->value), int(insn->size), is_signed);
	}
	// Loads and calls count as trapping whatever their operands; every other opcode never does.
	case OP_LOAD:
	case OP_CALL:
		return true;
	default:
		return false;
	}
}
