// The opcode table: printed names and the properties the linearizer and the
// simplifier consult.
#include "ir/ir.h"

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
