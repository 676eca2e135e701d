// Linearization of expressions: one checked and folded expression becomes
// instructions in the active block and the pseudo that holds its value.
#include "ir/ir.h"

// A null type counts as unsigned. Only the MOD_SIGNED modifier bit decides, so division, remainder
// and right shift of a null or unmarked type keep their unsigned opcodes.
bool is_signed_type(const symbol *type)
{
	return type && (type->ctype.modifiers & MOD_SIGNED);
}

void add_list_use(instruction *insn, pseudo_list *list, pseudo_t p)
{
	// add_ptr_list returns the slot it filled inside the list. The use is registered on that slot
	// rather than on a local copy, so a later rewrite of the use updates the list entry itself.
	pseudo_t *slot = add_ptr_list(list, p);
	add_operand_use(insn, slot, p);
}

namespace {

// Operator to opcode, one row per operator of the three tables:
//   operator, binary, comparison, compound assignment
struct operator_row {
	// The operator token: a plain character such as '+' or one of the SPECIAL_ codes.
	int op;
	// A zero in any opcode column means the operator has no entry in that table. Division,
	// remainder and right shift are stored in their unsigned forms; adjust_opcode turns them into
	// signed or floating forms.
	uint8_t binary;
	uint8_t comparison;
	uint8_t compound;
};

// Each row has exactly one nonzero opcode column. Signedness of comparisons is already in the
// operator: SPECIAL_UNSIGNED_LESS maps to OP_SETB, while '<' maps to OP_SETLT.
constexpr operator_row operator_rows[] = {
	{ '+',                            OP_ADD, 0,        0 },
	{ '-',                            OP_SUB, 0,        0 },
	{ '*',                            OP_MUL, 0,        0 },
	{ '/',                            OP_DIVU, 0,       0 },
	{ '%',                            OP_MODU, 0,       0 },
	{ '&',                            OP_AND, 0,        0 },
	{ '|',                            OP_OR,  0,        0 },
	{ '^',                            OP_XOR, 0,        0 },
	{ SPECIAL_LESS_LESS,              OP_SHL, 0,        0 },
	{ SPECIAL_GREATER_GREATER,        OP_LSR, 0,        0 },
	{ '<',                            0,      OP_SETLT, 0 },
	{ '>',                            0,      OP_SETGT, 0 },
	{ SPECIAL_LESS_EQUAL,             0,      OP_SETLE, 0 },
	{ SPECIAL_GREATER_EQUAL,          0,      OP_SETGE, 0 },
	{ SPECIAL_EQUAL_EQUAL,            0,      OP_SETEQ, 0 },
	{ SPECIAL_NOT_EQUAL,              0,      OP_SETNE, 0 },
	{ SPECIAL_UNSIGNED_LESS,          0,      OP_SETB,  0 },
	{ SPECIAL_UNSIGNED_GREATER,       0,      OP_SETA,  0 },
	{ SPECIAL_UNSIGNED_LESS_EQUAL,    0,      OP_SETBE, 0 },
	{ SPECIAL_UNSIGNED_GREATER_EQUAL, 0,      OP_SETAE, 0 },
	{ SPECIAL_PLUS_ASSIGN,            0,      0,        OP_ADD },
	{ SPECIAL_MINUS_ASSIGN,           0,      0,        OP_SUB },
	{ SPECIAL_STAR_ASSIGN,            0,      0,        OP_MUL },
	{ SPECIAL_SLASH_ASSIGN,           0,      0,        OP_DIVU },
	{ SPECIAL_PERCENT_ASSIGN,         0,      0,        OP_MODU },
	{ SPECIAL_AMP_ASSIGN,             0,      0,        OP_AND },
	{ SPECIAL_BAR_ASSIGN,             0,      0,        OP_OR },
	{ SPECIAL_CARET_ASSIGN,           0,      0,        OP_XOR },
	{ SPECIAL_LESS_LESS_ASSIGN,       0,      0,        OP_SHL },
	{ SPECIAL_GREATER_GREATER_ASSIGN, 0,      0,        OP_LSR },
};

const operator_row *find_operator(int op)
{
	// Linear scan that returns the first row with a matching token, or nullptr if no row has it.
	for (const operator_row &row : operator_rows)
		if (row.op == op)
			return &row;
	return nullptr;
}

int binary_opcode(int op)
{
	const operator_row *row = find_operator(op);
	// Returns 0 both for an unknown operator and for an operator found only in another column.
	return row ? row->binary : 0;
}

int comparison_opcode(int op)
{
	const operator_row *row = find_operator(op);
	return row ? row->comparison : 0;
}

int compound_opcode(int op)
{
	const operator_row *row = find_operator(op);
	return row ? row->compound : 0;
}

// The operation of the opcode in the type: its floating twin, or the
// signed division, remainder and right shift.
int adjust_opcode(int opcode, const symbol *type)
{
	if (!type)
		return opcode;
	// Every floating type takes the float twin from opcode_properties, whatever the opcode. The
	// signed remapping below is never reached for floats.
	if (is_float_type(type))
		return opcode_properties[opcode].float_twin;
	// Only three opcodes differ for signed types. For int '/', the table gives OP_DIVU and this
	// returns OP_DIVS. For unsigned int, OP_DIVU is returned unchanged.
	if (is_signed_type(type)) {
		switch (opcode) {
		case OP_DIVU: return OP_DIVS;
		case OP_MODU: return OP_MODS;
		case OP_LSR: return OP_ASR;
		default: break;
		}
	}
	return opcode;
}

bool is_shift(int opcode)
{
	return opcode == OP_LSR || opcode == OP_ASR || opcode == OP_SHL;
}

bool is_division(int opcode)
{
	// Relies on the division and remainder opcodes lying contiguously from OP_DIVU to OP_MODS in
	// the opcode numbering.
	return opcode >= OP_DIVU && opcode <= OP_MODS;
}

// A shift by a constant as large as its width, and a division of a value
// by the constant 0, are reported once the optimizer is done with the
// function. A division of two constants by 0 was reported when it failed
// to fold.
void flag_operands(pseudo_t result)
{
	instruction *insn = result->def;
	// A result with no defining instruction has no operands to inspect.
	if (!insn)
		return;
	pseudo_t right = insn->src2;
	// Only a constant right operand is judged. A shift or division by a run-time value is never
	// flagged here.
	if (right->type != PSEUDO_VAL)
		return;
	// The unsigned cast makes a negative count huge, so it is flagged too. With a size of 32, a
	// count of 32 is flagged, and so is -1, which becomes 2^64-1.
	if (is_shift(insn->opcode) && uint64_t(right->value) >= insn->size)
		insn->flagged = 1;
	// A constant left operand is excluded: that case already failed to fold and was reported then.
	if (is_division(insn->opcode) && right->value == 0 && insn->src1->type != PSEUDO_VAL)
		insn->flagged = 1;
}

pseudo_t emit_unary(entrypoint *ep, int opcode, symbol *type, pseudo_t value)
{
	instruction *insn = make_insn(opcode, type);
	// The target is allocated before the operand is attached, and the instruction goes at the end
	// of the active block.
	insn->target = alloc_pseudo(insn);
	add_operand_use(insn, &insn->src1, value);
	append_insn(ep, insn);
	return insn->target;
}

pseudo_t emit_setfval(entrypoint *ep, symbol *type, long_double value)
{
	// Floating constants need an instruction that carries fvalue, whereas integers use interned
	// constant pseudos.
	instruction *insn = make_insn(OP_SETFVAL, type);
	insn->target = alloc_pseudo(insn);
	insn->fvalue = value;
	append_insn(ep, insn);
	return insn->target;
}

// Only a dereference is an lvalue once the evaluator is done.
bool is_dereference(const expression *expr)
{
	return expr->type == EXPR_PREFIX && expr->op == '*';
}

void warn_non_lvalue(const expression *expr)
{
	// Prints the numeric expression kind, since nothing more specific is known here.
	warning(expr->pos, "generating address of non-lvalue (%d)", int(expr->type));
}

pseudo_t linearize_binary(entrypoint *ep, expression *expr)
{
	symbol *type = expr->ctype;
	// Both operands are evaluated without any branch and combined bitwise as bool truth values.
	// The branching short-circuit form is EXPR_LOGIC, which linearize_logical handles.
	if (expr->op == SPECIAL_AMP_AMP || expr->op == SPECIAL_BAR_BAR) {
		pseudo_t left = linearize_truth_value(ep, expr->left);
		pseudo_t right = linearize_truth_value(ep, expr->right);
		int opcode = expr->op == SPECIAL_AMP_AMP ? OP_AND : OP_OR;
		pseudo_t result = emit_binary(ep, &bool_ctype, opcode, left, right);
		// The bool result is widened only when the expression's type is something else, for
		// example int.
		if (type != &bool_ctype)
			result = emit_conversion(ep, result, &bool_ctype, type);
		return result;
	}
	// The left operand is emitted before the right, so its side effects come first.
	pseudo_t left = linearize_expr_node(ep, expr->left);
	pseudo_t right = linearize_expr_node(ep, expr->right);
	int opcode = adjust_opcode(binary_opcode(expr->op), type);
	pseudo_t result = emit_binary(ep, type, opcode, left, right);
	flag_operands(result);
	return result;
}

pseudo_t linearize_comparison(entrypoint *ep, expression *expr)
{
	// The comparison opcode comes from the operator, but whether it is floating is decided by the
	// right operand's type. The result type (expr->ctype) says nothing about the operands.
	symbol *right_type = expr->right ? expr->right->ctype : nullptr;
	int opcode = comparison_opcode(expr->op);
	if (is_float_type(right_type))
		opcode = opcode_properties[opcode].float_twin;
	pseudo_t left = linearize_expr_node(ep, expr->left);
	pseudo_t right = linearize_expr_node(ep, expr->right);
	pseudo_t result = emit_binary(ep, expr->ctype, opcode, left, right);
	// Records the operand type on the instruction, because the pseudos themselves do not carry it.
	result->def->operand_type = right_type;
	return result;
}

// A compound assignment computes in the right operand's type, which the
// evaluator made the common type of both sides; a shift computes in the
// left side's promoted type instead, since its right operand only counts.
pseudo_t compound_assignment(entrypoint *ep, expression *expr, pseudo_t value, access_info *access)
{
	expression *left = expr->left, *right = expr->right;
	// The old value is loaded from the address the caller already computed.
	pseudo_t old = emit_load_access(ep, access);
	if (!right)
		return void_pseudo;
	int opcode = compound_opcode(expr->op);
	symbol *op_type = right->ctype;
	// Shifts step away from the common type. For a char shifted by a long, the shift computes in
	// char's promotion rather than in long, when classify_type reports a stepped type.
	if (is_shift(opcode)) {
		symbol *stepped = nullptr;
		classify_type(left->ctype, &stepped);
		if (stepped)
			op_type = integer_promotion(stepped);
	}
	// The round trip is: convert the loaded value into the operating type, operate, convert into
	// the expression type, then store. For short s += 1 with an int common type, the short is
	// widened to int, added, converted back and stored.
	old = emit_conversion(ep, old, left->ctype, op_type);
	opcode = adjust_opcode(opcode, op_type);
	pseudo_t result = emit_binary(ep, op_type, opcode, old, value);
	flag_operands(result);
	result = emit_conversion(ep, result, op_type, expr->ctype);
	emit_store_access(ep, result, access);
	return result;
}

pseudo_t linearize_assignment(entrypoint *ep, expression *expr)
{
	// The right side is evaluated before the left side's address is computed.
	pseudo_t value = linearize_expr_node(ep, expr->right);
	expression *left = expr->left;
	// A left side with no node or no type stores nothing; the right value is still returned.
	if (!left || !left->ctype)
		return value;
	// Zero-initialized so that compute_access_address starts from a clean record; only the
	// accessed type is set beforehand.
	access_info access = {};
	access.type = left->ctype;
	// Anything other than a dereference warns and skips the store.
	if (!is_dereference(left)) {
		warn_non_lvalue(left);
		return value;
	}
	compute_access_address(ep, left->operand, &access);
	if (expr->op == '=')
		return emit_store_access(ep, value, &access);
	return compound_assignment(ep, expr, value, &access);
}

// The short-circuit value enters the join's phi on each edge that skips
// the right operand, just before that edge's branch.
void add_short_circuit_sources(basic_block *join, instruction *phi, pseudo_t value, symbol *type)
{
	// At this point join's parents are only the blocks that branched to it from the left
	// condition, because the right operand's block has not yet been started. Each such edge gets
	// its own phi source.
	for (basic_block *parent : join->parents) {
		instruction *source = make_phi_source(value, type);
		source->bb = parent;
		// The block's last instruction is taken off and put back after the source, so the source
		// sits just before the branch. An empty block gets the source alone.
		instruction *branch = pop_last(&parent->insns);
		add_ptr_list(&parent->insns, source);
		if (branch)
			add_ptr_list(&parent->insns, branch);
		add_list_use(phi, &phi->phi_list, source->target);
		source->phi_node = phi;
	}
}

pseudo_t linearize_logical(entrypoint *ep, expression *expr)
{
	// With no active block the expression is unreachable, and nothing is emitted.
	if (!ep->active_block || !expr->left || !expr->right)
		return void_pseudo;
	symbol *type = expr->ctype;
	basic_block *right_block = new_block(ep, expr->right->pos);
	basic_block *join = new_block(ep, expr->pos);
	instruction *phi = make_phi_node(join, type, nullptr);
	pseudo_t shortcut;
	// For ||, a true left operand jumps to join with the constant 1. For &&, a false left operand
	// jumps there with 0. So in a || b with a nonzero, the value is 1 and b is never run.
	if (expr->op == SPECIAL_BAR_BAR) {
		emit_condition_branch(ep, expr->left, join, right_block);
		shortcut = intern_constant_pseudo(1);
	} else {
		emit_condition_branch(ep, expr->left, right_block, join);
		shortcut = intern_constant_pseudo(0);
	}
	add_short_circuit_sources(join, phi, shortcut, type);

	start_block(ep, right_block);
	pseudo_t value = linearize_truth_value(ep, expr->right);
	// The right operand's truth value is converted from bool into the expression's type before it
	// enters the phi.
	value = emit_conversion(ep, value, &bool_ctype, type);
	pseudo_t source = append_phi_source(ep->active_block, value, type);
	add_list_use(phi, &phi->phi_list, source);
	// A void_pseudo source has no defining instruction to link back to the phi.
	if (source != void_pseudo)
		source->def->phi_node = phi;

	start_block(ep, join);
	// The phi is placed directly into the join block's list rather than appended through
	// append_insn.
	add_ptr_list(&join->insns, phi);
	return phi->target;
}

pseudo_t linearize_prefix(entrypoint *ep, expression *expr)
{
	symbol *type = expr->ctype;
	switch (expr->op) {
	case SPECIAL_PLUS_PLUS:
	case SPECIAL_MINUS_MINUS:
		// A prefix step passes postfix 0, so the updated value is returned.
		return linearize_increment(ep, expr, 0);
	case '*': {
		access_info access = {};
		access.type = type;
		compute_access_address(ep, expr->operand, &access);
		return emit_load_access(ep, &access);
	}
	case '!': {
		pseudo_t value = linearize_expr_node(ep, expr->operand);
		// Logical not is emitted as equality with the constant 0. The operand type is recorded
		// just as for comparisons, since the result type is the expression's own.
		pseudo_t result = emit_binary(ep, type, OP_SETEQ, value, intern_constant_pseudo(0));
		result->def->operand_type = expr->operand ? expr->operand->ctype : nullptr;
		return result;
	}
	case '-': {
		pseudo_t value = linearize_expr_node(ep, expr->operand);
		// Negation of a floating type uses OP_FNEG; every other type uses OP_NEG.
		return emit_unary(ep, is_float_type(type) ? OP_FNEG : OP_NEG, type, value);
	}
	case '~':
		return emit_unary(ep, OP_NOT, type, linearize_expr_node(ep, expr->operand));
	case '+':
		// Unary plus emits nothing of its own.
		return linearize_expr_node(ep, expr->operand);
	default:
		// Other operators still have their operand evaluated for its side effects, but they yield
		// no value.
		linearize_expr_node(ep, expr->operand);
		return void_pseudo;
	}
}

pseudo_t linearize_conditional(entrypoint *ep, expression *expr)
{
	expression *cond = expr->condition, *if_true = expr->if_true, *if_false = expr->if_false;
	// A missing condition or false arm, or unreachable code, yields void_pseudo and no blocks.
	if (!cond || !if_false || !ep->active_block)
		return void_pseudo;
	symbol *type = expr->ctype;
	pseudo_t true_source, false_source;
	// With a true arm, each arm ends in its own phi source. The true arm branches to join
	// explicitly, and the two sources are merged once join has started.
	if (if_true) {
		basic_block *bb_true = new_block(ep, if_true->pos);
		basic_block *bb_false = new_block(ep, if_false->pos);
		basic_block *join = new_block(ep, expr->pos);
		emit_condition_branch(ep, cond, bb_true, bb_false);
		start_block(ep, bb_true);
		pseudo_t value = linearize_expr_node(ep, if_true);
		true_source = append_phi_source(ep->active_block, value, type);
		branch_to(ep, join);
		start_block(ep, bb_false);
		value = linearize_expr_node(ep, if_false);
		false_source = append_phi_source(ep->active_block, value, type);
		start_block(ep, join);
	} else {
		// The condition is evaluated once: it is both the test and the
		// value of the true path.
		basic_block *bb_false = new_block(ep, if_false->pos);
		basic_block *join = new_block(ep, expr->pos);
		pseudo_t value = linearize_expr_node(ep, cond);
		true_source = append_phi_source(ep->active_block, value, type);
		// The phi source for the true path sits before this branch, so a nonzero condition carries
		// its own value into join.
		emit_cbr(ep, value, join, bb_false);
		start_block(ep, bb_false);
		value = linearize_expr_node(ep, if_false);
		false_source = append_phi_source(ep->active_block, value, type);
		start_block(ep, join);
	}
	// merge_two_values drops the phi when one arm produced no value.
	return merge_two_values(ep, expr, true_source, false_source);
}

pseudo_t linearize_select(entrypoint *ep, expression *expr)
{
	// All three operands are evaluated unconditionally, in the order true, false, condition, and
	// no branches are made. A missing true arm evaluates to void_pseudo and is then replaced by
	// the condition's value.
	pseudo_t if_true = linearize_expr_node(ep, expr->if_true);
	pseudo_t if_false = linearize_expr_node(ep, expr->if_false);
	pseudo_t cond = linearize_expr_node(ep, expr->condition);
	if (!expr->if_true)
		if_true = cond;
	instruction *insn = make_insn(OP_SELECT, expr->ctype);
	insn->target = alloc_pseudo(insn);
	add_operand_use(insn, &insn->src1, cond);
	add_operand_use(insn, &insn->src2, if_true);
	add_operand_use(insn, &insn->src3, if_false);
	append_insn(ep, insn);
	return insn->target;
}

// The context instructions of a call of an annotated function.
void emit_call_contexts(entrypoint *ep, symbol *fn_type)
{
	for (context *c : fn_type->ctype.contexts) {
		int32_t in = c->in, out = c->out;
		// The increment is max(out,0) - max(in,0). Entries of in=1, out=0 give an increment of -1
		// and no check. Entries of in=-1, out=0 give an increment of 0 and a check. Entries of
		// in=0, out=0 emit nothing.
		int32_t increment = (out > 0 ? out : 0) - (in > 0 ? in : 0);
		int32_t check = in < 0 && out >= 0;
		if (!increment && !check)
			continue;
		instruction *insn = make_insn(OP_CONTEXT, nullptr);
		insn->context_increment = increment;
		insn->context_check = check;
		insn->context_expr = c->expression;
		append_insn(ep, insn);
	}
}

pseudo_t linearize_call(entrypoint *ep, expression *expr)
{
	expression *callee = expr->callee;
	symbol *fn_type = callee ? callee->ctype : nullptr;
	// A builtin hook may emit the whole call itself. A null result falls back to an ordinary
	// OP_CALL.
	if (fn_type && fn_type->hooks && fn_type->hooks->linearize_hook) {
		pseudo_t value = fn_type->hooks->linearize_hook(ep, expr);
		if (value)
			return value;
	}
	symbol *type = expr->ctype;
	instruction *call = make_insn(OP_CALL, type);
	// The callee's type comes first, then one entry per argument. This makes call_fn_types one
	// entry longer than call_args.
	add_ptr_list(&call->call_fn_types, fn_type);
	// Arguments are evaluated left to right, all before the callee expression.
	for (expression *arg : expr->arguments) {
		add_list_use(call, &call->call_args, linearize_expr_node(ep, arg));
		add_ptr_list(&call->call_fn_types, arg ? arg->ctype : nullptr);
	}
	// When dereferencing the callee yields a function type, the pointer operand itself becomes the
	// call target, and no load is made through it.
	if (callee && is_dereference(callee) && callee->operand) {
		symbol *pointee = step_node(callee->ctype);
		if (pointee && pointee->type == SYM_FUNCTION)
			callee = callee->operand;
	}
	pseudo_t target;
	// A named function is called through its symbol pseudo directly, with no OP_SYMADDR.
	if (callee && callee->type == EXPR_SYMBOL_REF)
		target = symbol_pseudo(ep, callee->symbol);
	else
		target = linearize_expr_node(ep, callee);
	add_operand_use(call, &call->callee, target);
	// A void call gets void_pseudo as its target.
	call->target = type == &void_ctype ? void_pseudo : alloc_pseudo(call);
	append_insn(ep, call);
	if (fn_type) {
		emit_call_contexts(ep, fn_type);
		// After a noreturn call, the block ends in OP_UNREACHABLE and the active block is cleared.
		// Later code in the same expression then sees no active block.
		if (fn_type->ctype.modifiers & MOD_NORETURN) {
			append_insn(ep, make_insn(OP_UNREACHABLE, nullptr));
			ep->active_block = nullptr;
		}
	}
	return call->target;
}

pseudo_t linearize_cast(entrypoint *ep, expression *expr)
{
	expression *operand = expr->cast_operand;
	if (!operand)
		return void_pseudo;
	pseudo_t value = linearize_expr_node(ep, operand);
	// Converts from the operand's own type to the cast's type.
	return emit_conversion(ep, value, operand->ctype, expr->ctype);
}

pseudo_t linearize_value_insn(entrypoint *ep, int opcode, expression *expr)
{
	instruction *insn = make_insn(opcode, expr->ctype);
	insn->target = alloc_pseudo(insn);
	// The instruction keeps the whole expression, a string literal or a label address, instead of
	// an operand.
	insn->value_expr = expr;
	append_insn(ep, insn);
	return insn->target;
}

pseudo_t linearize_symbol_address(entrypoint *ep, expression *expr)
{
	symbol *sym = expr->symbol;
	// The symbol is linearized before its address is taken.
	linearize_declared_symbol(ep, sym);
	// A symbol reference yields the symbol's address. Its value is read only through a '*' prefix,
	// which loads via the access path.
	instruction *insn = make_insn(OP_SYMADDR, expr->ctype);
	insn->target = alloc_pseudo(insn);
	add_operand_use(insn, &insn->src1, symbol_pseudo(ep, sym));
	append_insn(ep, insn);
	return insn->target;
}

pseudo_t linearize_slice(entrypoint *ep, expression *expr)
{
	expression *base = expr->slice_base;
	pseudo_t value = linearize_expr_node(ep, base);
	instruction *insn = make_insn(OP_SLICE, expr->ctype);
	insn->target = alloc_pseudo(insn);
	add_operand_use(insn, &insn->src1, value);
	// The bit offset is stored as 32 bits, and the base's type is recorded alongside it.
	insn->slice_start = uint32_t(expr->slice_bit);
	insn->source_type = base ? base->ctype : nullptr;
	append_insn(ep, insn);
	return insn->target;
}

} // namespace

pseudo_t emit_binary(entrypoint *ep, symbol *type, int opcode, pseudo_t left, pseudo_t right)
{
	instruction *insn = make_insn(opcode, type);
	// The target is numbered before the operands are attached, and the instruction is appended to
	// the active block.
	insn->target = alloc_pseudo(insn);
	add_operand_use(insn, &insn->src1, left);
	add_operand_use(insn, &insn->src2, right);
	append_insn(ep, insn);
	return insn->target;
}

pseudo_t merge_two_values(entrypoint *ep, expression *expr, pseudo_t if_true, pseudo_t if_false)
{
	// If one side is void, the other side's phi_src, the value that went into its phi source, is
	// returned with no phi. If both sides are void, the result is void_pseudo.
	if (if_true == void_pseudo)
		return if_false == void_pseudo ? void_pseudo : if_false->def->phi_src;
	if (if_false == void_pseudo)
		return if_true->def->phi_src;
	instruction *phi = make_insn(OP_PHI, expr->ctype);
	add_list_use(phi, &phi->phi_list, if_true);
	add_list_use(phi, &phi->phi_list, if_false);
	// Each source points back to the phi that consumes it.
	if_true->def->phi_node = phi;
	if_false->def->phi_node = phi;
	phi->target = alloc_pseudo(phi);
	append_insn(ep, phi);
	return phi->target;
}

pseudo_t linearize_increment(entrypoint *ep, expression *expr, int postfix)
{
	expression *operand = expr->operand;
	if (!operand || !operand->ctype)
		return void_pseudo;
	access_info access = {};
	access.type = operand->ctype;
	// Stepping a non-dereference warns and stores nothing, just like assignment.
	if (!is_dereference(operand)) {
		warn_non_lvalue(operand);
		return void_pseudo;
	}
	compute_access_address(ep, operand->operand, &access);
	// The value is loaded once; postfix returns this load.
	pseudo_t old = emit_load_access(ep, &access);

	symbol *type = expr->ctype;
	bool floating = is_float_type(type);
	int opcode = expr->op == SPECIAL_PLUS_PLUS ? OP_ADD : OP_SUB;
	if (floating)
		opcode = opcode_properties[opcode].float_twin;
	pseudo_t step;
	// A non-constant step, such as the size of an array with a run-time bound, is computed at run
	// time.
	if (expr->step && expr->step->type != EXPR_INTEGER) {
		// A pointer to an array of run-time size steps by that size.
		step = linearize_expr_node(ep, expr->step);
	} else {
		// With no step node the step is 1. A typed step has its value read in its own type by
		// value_in_type.
		int64_t step_value = expr->step ? int64_t(expr->step->value) : 1;
		if (expr->step && expr->step->ctype)
			step_value = value_in_type(expr->step->ctype, expr->step->value);
		// For double d; d++, the step becomes OP_SETFVAL of 1.0, and the opcode becomes OP_ADD's
		// float twin.
		step = floating ? emit_setfval(ep, type, long_double(step_value))
		                : intern_constant_pseudo(step_value);
	}

	pseudo_t updated;
	// The types match except for a bit-field, whose load_type is its container's type.
	if (access.type == access.load_type) {
		updated = emit_binary(ep, access.type, opcode, old, step);
	} else {
		// A bit-field counts in its container's type.
		old = emit_conversion(ep, old, access.type, access.load_type);
		updated = emit_binary(ep, access.load_type, opcode, old, step);
		updated = emit_conversion(ep, updated, access.load_type, access.type);
	}
	emit_store_access(ep, updated, &access);
	// Postfix returns the loaded value and prefix returns the stored one.
	return postfix ? old : updated;
}

pseudo_t linearize_expr_node(entrypoint *ep, expression *expr)
{
	// A missing node, or one whose type is not usable, emits nothing.
	if (!expr || !usable(expr->ctype))
		return void_pseudo;
	// Records this node's position before dispatching; nested nodes overwrite it with their own.
	current_pos = expr->pos;
	switch (expr->type) {
	case EXPR_INTEGER:
		// Integer constants are interned and need no instruction.
		return intern_constant_pseudo(int64_t(expr->value));
	case EXPR_STRING_LIT:
	case EXPR_LABEL_ADDR:
		return linearize_value_insn(ep, OP_SET, expr);
	case EXPR_SYMBOL_REF:
		return linearize_symbol_address(ep, expr);
	case EXPR_BINARY:
		return linearize_binary(ep, expr);
	case EXPR_ASSIGN:
		return linearize_assignment(ep, expr);
	case EXPR_LOGIC:
		return linearize_logical(ep, expr);
	case EXPR_PREFIX:
		return linearize_prefix(ep, expr);
	case EXPR_POSTFIX:
		return linearize_increment(ep, expr, 1);
	case EXPR_CAST_CHECKED:
	case EXPR_CAST_FORCED:
	case EXPR_CAST_IMPLICIT:
		return linearize_cast(ep, expr);
	case EXPR_TERNARY:
		return linearize_conditional(ep, expr);
	case EXPR_TERNARY_SELECT:
		return linearize_select(ep, expr);
	case EXPR_STMT:
		// A statement expression's value is whatever the statement linearizer returns.
		return linearize_stmt_node(ep, expr->statement);
	case EXPR_FUNC_CALL:
		return linearize_call(ep, expr);
	case EXPR_SEQUENCE:
		// The left side of a comma is evaluated only for its side effects.
		linearize_expr_node(ep, expr->left);
		return linearize_expr_node(ep, expr->right);
	case EXPR_COMPARISON:
		return linearize_comparison(ep, expr);
	case EXPR_FLOAT:
		return emit_setfval(ep, expr->ctype, expr->fvalue);
	case EXPR_SLICE:
		return linearize_slice(ep, expr);
	case EXPR_INIT_LIST:
	// Initializer forms are not expected inside an expression here. They only warn and yield no
	// value.
	case EXPR_POS:
		warning(expr->pos, "unexpected initializer expression (%d %d)", int(expr->type), int(expr->op));
		return void_pseudo;
	default:
		warning(expr->pos, "unknown expression (%d %d)", int(expr->type), int(expr->op));
		return void_pseudo;
	}
}
