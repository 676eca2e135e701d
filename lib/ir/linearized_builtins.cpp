// Builtins that the linearizer emits directly instead of calling them:
// fused multiply-add, isdigit and unreachable.
#include "ir/ir.h"

namespace {

// One row per builtin: its name, its linearize hook, and the hook record
// it gets when its declaration has none. The records are filled at
// installation, so the table cannot be constant.
struct linearized_builtin {
	const char *name;
	pseudo_t (*linearize)(entrypoint *ep, expression *call);
	symbol_hooks hooks;
};

linearized_builtin linearized_builtins[] = {
	{ "__builtin_fma",         linearize_builtin_fma,         {} },
	{ "__builtin_fmaf",        linearize_builtin_fma,         {} },
	{ "__builtin_fmal",        linearize_builtin_fma,         {} },
	{ "__builtin_isdigit",     linearize_builtin_isdigit,     {} },
	{ "__builtin_unreachable", linearize_builtin_unreachable, {} },
	{ nullptr,                 nullptr,                       {} },
};

pseudo_t argument_value(entrypoint *ep, expression *call, unsigned index)
{
	expression *arg = entry_at(call->arguments, index);
	return arg ? linearize_expr_node(ep, arg) : void_pseudo;
}

} // namespace

// isdigit keeps the hook record of its evaluate and expand hooks, which no
// other builtin shares; the linearize hook is added to it.
void install_linearized_builtins(int stream)
{
	for (linearized_builtin *row = linearized_builtins; row->name; row++) {
		symbol *sym = create_symbol(stream, row->name, SYM_NODE, NS_ORDINARY);
		if (!sym->hooks)
			sym->hooks = &row->hooks;
		sym->hooks->role_bits |= ROLE_LINEARIZED_BUILTIN;
		sym->hooks->linearize_hook = row->linearize;
	}
}

pseudo_t linearize_builtin_fma(entrypoint *ep, expression *call)
{
	instruction *insn = make_insn(OP_FMADD, call->ctype);
	add_operand_use(insn, &insn->src1, argument_value(ep, call, 0));
	add_operand_use(insn, &insn->src2, argument_value(ep, call, 1));
	add_operand_use(insn, &insn->src3, argument_value(ep, call, 2));
	append_insn(ep, insn);
	// Numbered after the code of the arguments.
	insn->target = alloc_pseudo(insn);
	return insn->target;
}

// (c - '0') <= 9, read unsigned.
pseudo_t linearize_builtin_isdigit(entrypoint *ep, expression *call)
{
	pseudo_t value = argument_value(ep, call, 0);
	pseudo_t offset = emit_binary(ep, &int_ctype, OP_SUB, value, intern_constant_pseudo('0'));
	pseudo_t result = emit_binary(ep, &int_ctype, OP_SETBE, offset, intern_constant_pseudo(9));
	result->def->operand_type = &int_ctype;
	return result;
}

pseudo_t linearize_builtin_unreachable(entrypoint *ep, expression *)
{
	append_insn(ep, make_insn(OP_UNREACHABLE, nullptr));
	ep->active_block = nullptr;
	return void_pseudo;
}
