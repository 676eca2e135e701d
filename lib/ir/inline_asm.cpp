// Inline assembly: one asm instruction with the template and the rules of
// its operands; register outputs are stored into their lvalues after it.
#include <cstring>
#include <vector>

#include "ir/ir.h"

namespace {

const char *constraint_text(const asm_operand *op)
{
	const expression *c = op->constraint;
	if (c && c->type == EXPR_STRING_LIT && c->string)
		return c->string->data;
	return "";
}

void add_rule(instruction *insn, asm_constraint_list *list, const asm_operand *op, pseudo_t value)
{
	asm_constraint *rule = __alloc_asm_constraints(0);
	rule->constraint = constraint_text(op);
	rule->name = op->name;
	rule->is_memory = (op->asm_flags & ASMOP_MEMORY) != 0;
	add_operand_use(insn, &rule->pseudo, value);
	add_ptr_list(list, rule);
}

bool is_memory_operand(const asm_operand *op)
{
	return op->asm_flags & ASMOP_MEMORY;
}

// A register output that the asm also reads ("+r").
bool is_in_out(const asm_operand *op)
{
	return !is_memory_operand(op) && (op->asm_flags & ASMOP_INPUT_TOO);
}

// The lvalue of a register output; null (after the warning) for one that
// is not an lvalue, and for one without type.
expression *output_lvalue(const asm_operand *op)
{
	expression *expr = op->expr;
	if (!expr || !expr->ctype)
		return nullptr;
	if (expr->type != EXPR_PREFIX || expr->op != '*') {
		warning(expr->pos, "generating address of non-lvalue (%d)", int(expr->type));
		return nullptr;
	}
	return expr;
}

// The addresses of the in-out outputs, computed once before the asm, in
// the order of the outputs.
struct in_out_access {
	const asm_operand *op;
	access_info access;
};

} // namespace

void linearize_inline_asm(entrypoint *ep, statement *stmt)
{
	instruction *insn = make_insn(OP_ASM, nullptr);
	expression *text = stmt->asm_string;
	if (!text || text->type != EXPR_STRING_LIT) {
		warning(stmt->pos, "expected string in inline asm");
		return;
	}
	insn->asm_template = text->string ? text->string->data : "";
	asm_rules *rules = __alloc_asm_rules(0);
	insn->asm_rules = rules;

	for (asm_operand *op : stmt->asm_inputs)
		add_rule(insn, &rules->inputs, op, linearize_expr_node(ep, op->expr));
	for (asm_operand *op : stmt->asm_outputs) {
		if (!is_memory_operand(op))
			continue;
		add_rule(insn, &rules->outputs, op, linearize_expr_node(ep, op->expr));
		insn->asm_flags |= ASM_MEMORY_OUTPUTS;
	}
	// The old value of each in-out output is an input of the asm.
	std::vector<in_out_access> in_outs;
	for (asm_operand *op : stmt->asm_outputs) {
		if (!is_in_out(op))
			continue;
		in_out_access slot = { op, {} };
		expression *lvalue = output_lvalue(op);
		if (lvalue) {
			slot.access.type = lvalue->ctype;
			compute_access_address(ep, lvalue->operand, &slot.access);
			add_rule(insn, &rules->inputs, op, emit_load_access(ep, &slot.access));
		} else {
			slot.op = nullptr;
		}
		in_outs.push_back(slot);
	}
	append_insn(ep, insn);

	size_t n = 0;
	for (asm_operand *op : stmt->asm_outputs) {
		if (is_memory_operand(op))
			continue;
		access_info fresh = {};
		access_info *access = &fresh;
		if (is_in_out(op)) {
			in_out_access *slot = &in_outs[n++];
			if (!slot->op)
				continue;
			access = &slot->access;
		} else {
			expression *lvalue = output_lvalue(op);
			if (!lvalue)
				continue;
			fresh.type = lvalue->ctype;
			compute_access_address(ep, lvalue->operand, &fresh);
		}
		pseudo_t value = alloc_pseudo(insn);
		emit_store_access(ep, value, access);
		add_rule(insn, &rules->outputs, op, value);
	}

	for (expression *clobber : stmt->asm_clobbers) {
		const string_record *text = clobber && clobber->type == EXPR_STRING_LIT ? clobber->string : nullptr;
		if (text && text->length == sizeof "memory" && memcmp(text->data, "memory", sizeof "memory") == 0)
			insn->asm_flags |= ASM_CLOBBERS_MEMORY;
	}
}
