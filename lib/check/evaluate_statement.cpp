// The walk of semantic checking over declarations and statements: symbols
// with their initializers and function bodies, parameter adjustment, call
// arguments, return values, case labels and inline-assembly constraints.
#include <cstdio>

#include "check/check.h"

namespace {


constexpr uint64_t MOD_QUALIFIERS = MOD_CONST | MOD_VOLATILE | MOD_RESTRICT;
// Qualifiers that describe the pointed-to object and so belong to the
// pointer a parameter is adjusted to.
constexpr uint64_t MOD_PARAM_TO_POINTER = MOD_CONST | MOD_VOLATILE | MOD_RESTRICT | MOD_ATOMIC |
                                          MOD_NOCAST | MOD_NODEREF | MOD_NORETURN;

// The body of a function type belongs to the symbol that defined it. A
// symbol that only shares the type (a declaration made with typeof, a type
// name in sizeof, a cast or __builtin_types_compatible_p) has its
// parameters adjusted but never checks, nor copies out of the kept inline
// body, a body of its own: the copy would find none of the definition's
// locals.
void check_function_body(symbol *sym, symbol *fn)
{
	// The previous function is saved and put back at the end, because a function symbol can be
	// checked while another body is in progress, and typecheck_return and typecheck_goto read
	// current_function for the innermost one.
	symbol *outer = current_function;
	current_function = sym;
	// Parameters are adjusted before the body is checked, so uses of an array or function
	// parameter inside the body already see the pointer type.
	adjust_parameter_types(fn);
	if (sym->definition == sym) {
		// A definition with no statement of its own but a kept inline body gets that body
		// instantiated first, so the check on the next line has a statement to walk.
		if (!fn->statement && fn->inline_body)
			instantiate_inline_body(sym);
		if (fn->statement)
			typecheck_statement(fn->statement);
	}
	current_function = outer;
}

// ---------------------------------------------------------------------------
// Statements
// ---------------------------------------------------------------------------

symbol *typecheck_expression_statement(statement *stmt)
{
	// The type returned here becomes the value of a statement expression when this is its last
	// statement, through typecheck_compound.
	symbol *type = typecheck_expression(stmt->expression);
	if (!usable(type))
		return nullptr;
	// A null pointer constant is given the plain pointer type, so the statement's value is not
	// left with the null type.
	if (type == &null_ctype)
		stmt->expression = add_implicit_cast(stmt->expression, &ptr_ctype);
	type = decay_to_pointer(stmt->expression);
	if (!usable(type) || !(type->ctype.modifiers & MOD_QUALIFIERS))
		return type;
	// The type symbol may be shared with other expressions, so the qualifiers are cleared on a
	// copy; for example, a last statement reading a const int yields int without dropping const
	// from the declared object.
	symbol *copy = alloc_symbol(type->pos, type->type);
	*copy = *type;
	copy->ctype.modifiers &= ~MOD_QUALIFIERS;
	return copy;
}

// The return symbol and inline arguments are checked before the statements that use them.
symbol *typecheck_compound(statement *stmt)
{
	typecheck_symbol(stmt->return_symbol);
	for (symbol *arg : stmt->inline_args)
		typecheck_symbol(arg);
	symbol *result = nullptr;
	// Only the last statement's result counts: a later declaration or other non-value statement
	// overwrites an earlier expression type with null, so the result falls back to void.
	for (statement *inner : stmt->statements)
		result = typecheck_statement(inner);
	return result ? result : &void_ctype;
}

bool is_void(symbol *type) { return step_nodes(type) == &void_ctype; }

void typecheck_return(statement *stmt)
{
	expression *value = stmt->return_value;
	symbol *value_type = value ? typecheck_expression(value) : nullptr;
	// With no current function, or a base that is not a function, both fn and return_type stay
	// null, which is reported as a typeless function below.
	symbol *fn = current_function ? step_nodes(current_function->ctype.base_type) : nullptr;
	symbol *return_type = fn ? fn->ctype.base_type : nullptr;
	if (!return_type || is_void(return_type)) {
		// A value that failed its own check has been reported already.
		if (!value || !usable(value_type))
			return;
		// In a void or typeless function a non-void value is an error, while a void value only
		// warns, and only when Wreturn_void is set.
		if (!is_void(value_type))
			expression_error(value, "return expression in %s function",
			                 return_type ? "void" : "typeless");
		else if (Wreturn_void)
			warning(stmt->pos, "returning void-valued expression");
		return;
	}
	if (!value)
		corvel_error(stmt->pos, "return with no return value");
	else if (usable(value_type))
		check_assignment_type(value, return_type, &stmt->return_value, "return expression");
}

// 6.8.4.2 The controlling expression of a switch is promoted, and every case
// value is converted to the promoted type: the switch instruction, the case
// entries and any folding of a constant controlling value then all compare
// values of one type. On a signed char, case 255 can never match; on an
// unsigned char, case -1 cannot either.
void convert_case_value(expression **slot, symbol *target)
{
	// An absent high value, as in a case without a range, and a value that failed its check are
	// left unchanged.
	if (*slot && usable((*slot)->ctype))
		*slot = add_implicit_cast(*slot, target);
}

void promote_switch(statement *stmt)
{
	symbol *type;
	unsigned classes = classify_type(stmt->switch_expr->ctype, &type);
	// Only integer-like arithmetic switch expressions are promoted; float, pointer and other
	// classes are left as they are.
	if (!(classes & TCLASS_ARITH) || (classes & TCLASS_FLOAT))
		return;
	symbol *promoted = integer_promotion(type);
	if (promoted != type)
		stmt->switch_expr = add_implicit_cast(stmt->switch_expr, promoted);
	// The target is the promoted type when a cast was added and the original type otherwise, so
	// case values are converted in both cases.
	symbol *target = stmt->switch_expr->ctype;
	for (symbol *label : stmt->switch_cases->symbols) {
		statement *kase = label ? label->statement : nullptr;
		// Entries that are not case statements, such as a default label, carry no values to
		// convert.
		if (!kase || kase->type != STMT_CASE)
			continue;
		convert_case_value(&kase->case_low, target);
		convert_case_value(&kase->case_high, target);
	}
}

void typecheck_switch(statement *stmt)
{
	symbol *type = typecheck_expression(stmt->switch_expr);
	// The body is checked first, so every case value has a type before its label is checked
	// against the switch expression.
	typecheck_statement(stmt->switch_body);
	if (!stmt->switch_expr || !stmt->switch_cases)
		return;
	// In a switch on a non-enum value every case is compared with the first
	// case of enum type; a switch on an enum converts each case instead.
	expression *first_enum = nullptr;
	symbol *stepped = step_nodes(type);
	expression **enum_ref = stepped && stepped->type == SYM_ENUM ? nullptr : &first_enum;
	for (symbol *label : stmt->switch_cases->symbols) {
		statement *kase = label ? label->statement : nullptr;
		if (!kase || kase->type != STMT_CASE)
			continue;
		check_case_label(stmt->switch_expr, kase->case_low, enum_ref);
		check_case_label(stmt->switch_expr, kase->case_high, enum_ref);
	}
	// Promotion comes after the label checks, because check_case_label reads the switch
	// expression's type, and after the cast it would see only the promoted integer type and lose
	// the restricted and enum information.
	if (usable(type))
		promote_switch(stmt);
}

void typecheck_iterator(statement *stmt)
{
	for (symbol *sym : stmt->loop_symbols) {
		if (!sym)
			continue;
		// The error bit is cleared before each loop symbol and restored once after all of them.
		clear_symbol_error_bit();
		typecheck_symbol(sym);
		check_redeclarations(sym);
	}
	restore_symbol_error_bit();
	if (stmt->loop_pre_condition)
		typecheck_condition(stmt->loop_pre_condition, 1);
	if (stmt->loop_post_condition)
		typecheck_condition(stmt->loop_post_condition, 1);
	// The init statement, body and post statement are checked in the order they run.
	typecheck_statement(stmt->loop_pre_statement);
	typecheck_statement(stmt->loop_body);
	typecheck_statement(stmt->loop_post_statement);
}

void typecheck_goto(statement *stmt)
{
	symbol *label = stmt->goto_label;
	// With no label symbol this is a computed goto, so only its target expression is checked.
	if (!label) {
		typecheck_expression(stmt->goto_expr);
		return;
	}
	if (label->ns == NS_LABEL) {
		if (label->statement)
			return;
		// An undeclared label is reported and then falls through, so the function is still marked
		// as not linearizable.
		corvel_error(stmt->pos, "label '%s' was not declared", show_ident(label->ident));
	} else if (label->ns != NS_NONE) {
		return;
	}
	if (current_function)
		current_function->flags |= SYMBOL_NOT_LINEARIZABLE;
}

const char *constraint_text(const asm_operand *op)
{
	const expression *c = op->constraint;
	// An empty text stands in when the constraint is not a string literal, so the messages can
	// always print something.
	return c && c->type == EXPR_STRING_LIT && c->string ? c->string->data : "";
}

// A memory operand is passed by its address, any other by its value.
void finish_asm_operand(asm_operand *op)
{
	expression *expr = op->expr;
	if (op->asm_flags & ASMOP_MEMORY) {
		// The operand is wrapped in an address-of expression that replaces it in the operand, so
		// later stages see a pointer.
		expression *address = alloc_expression(expr->pos, EXPR_PREFIX);
		address->op = '&';
		address->operand = expr;
		op->expr = address;
		typecheck_expression(address);
	} else {
		typecheck_expression(expr);
		// A value operand of array or function type is decayed, since it is passed by value.
		decay_to_pointer(expr);
	}
}

bool check_asm_output(asm_operand *op)
{
	if (op->constraint) {
		scan_asm_constraint(op);
		if (!(op->asm_flags & ASMOP_OUTPUT))
			corvel_error(op->constraint->pos,
			             "output constraint is not an assignment constraint (\"%s\")",
			             constraint_text(op));
	}
	expression *expr = op->expr;
	symbol *type = typecheck_expression(expr);
	if (!usable(type))
		return false;
	// After typechecking, an lvalue is expected as a dereference prefix; anything else only warns
	// and is still finished as an operand.
	if (expr->type != EXPR_PREFIX || expr->op != '*') {
		warning(expr->pos, "asm output is not an lvalue");
	} else {
		if (type->ctype.modifiers & MOD_CONST)
			corvel_error(expr->pos, "assignment to const expression");
		// The dereferenced address is marked as assigned, since the asm writes through it.
		mark_assigned_target(expr->operand);
	}
	finish_asm_operand(op);
	return true;
}

bool check_asm_input(asm_operand *op)
{
	// The constraint is scanned even when absent, and scan_asm_constraint reports the empty
	// constraint itself.
	scan_asm_constraint(op);
	if (op->asm_flags & ASMOP_OUTPUT)
		corvel_error(op->constraint ? op->constraint->pos : op->expr->pos,
		             "input constraint with assignment (\"%s\")", constraint_text(op));
	if (!usable(typecheck_expression(op->expr)))
		return false;
	finish_asm_operand(op);
	return true;
}

void typecheck_asm(statement *stmt)
{
	if (!stmt->asm_string)
		return;
	// Outputs are checked before inputs, and the first operand whose expression fails ends the
	// whole asm check.
	for (asm_operand *op : stmt->asm_outputs)
		if (op && op->expr && !check_asm_output(op))
			return;
	for (asm_operand *op : stmt->asm_inputs)
		if (op && op->expr && !check_asm_input(op))
			return;
	for (expression *clobber : stmt->asm_clobbers) {
		if (!clobber) {
			corvel_error(stmt->pos, "bad asm clobbers");
			return;
		}
		// A clobber that is not a string literal is reported, but checking continues with the
		// rest.
		if (clobber->type != EXPR_STRING_LIT)
			corvel_error(clobber->pos, "asm clobber is not a string");
	}
	for (symbol *label : stmt->asm_labels) {
		if (!label || label->type != SYM_LABEL) {
			corvel_error(stmt->pos, "bad asm label");
			return;
		}
	}
}

// The restricted type of a restricted or fouled type.
symbol *restricted_of(symbol *type)
{
	return type->type == SYM_FOULED ? type->ctype.base_type : type;
}

bool same_restricted(symbol *a, symbol *b)
{
	// A fouled type matches its own restricted base in either order; other pairs match only when
	// they are the same symbol.
	return a == b || (a->type == SYM_FOULED && a->ctype.base_type == b) ||
	       (b->type == SYM_FOULED && b->ctype.base_type == a);
}

} // namespace

// ---------------------------------------------------------------------------
// Symbols
// ---------------------------------------------------------------------------

symbol *typecheck_symbol(symbol *sym)
{
	while (sym) {
		// The flag is set before any work, so a symbol reached again while its own initializer or
		// body is being checked returns at once instead of recursing.
		if (sym->flags & SYMBOL_EVALUATED)
			return sym;
		sym->flags |= SYMBOL_EVALUATED;
		examine_type_size(sym);
		symbol *base = examine_type_size(sym->ctype.base_type);
		if (!base)
			return nullptr;
		// A count is judged where it is declared, also when its array is
		// never examined.
		if (sym->flags & SYMBOL_ARRAY_COUNT)
			is_constant_count(sym);
		// The initializer is checked through its slot and may be replaced by a converted form.
		if (sym->initializer &&
		    !typecheck_initializer(&sym->initializer, 0, classify_type(sym, nullptr), sym, 0))
			corvel_error(sym->initializer->pos, "invalid initializer");
		symbol *fn = step_nodes(base);
		if (!fn || fn->type != SYM_FUNCTION)
			return base;
		// A symbol with no separate definition, or one that is its own definition, checks its
		// function body here.
		if (!sym->definition || sym->definition == sym) {
			check_function_body(sym, fn);
			return base;
		}
		// Otherwise the loop moves on to the definition, which is checked in turn under its own
		// flag.
		sym = sym->definition;
	}
	return nullptr;
}

void adjust_parameter_types(symbol *fn)
{
	for (symbol *param : fn->arguments) {
		if (!param)
			continue;
		typecheck_symbol(param);
		symbol *type = step_nodes(param->ctype.base_type);
		// Parameters that are already pointers are skipped, so a function type shared by several
		// symbols can be adjusted again without change.
		if (!type || (type->type != SYM_ARRAY && type->type != SYM_FUNCTION))
			continue;
		symbol *pointer = alloc_symbol(param->pos, SYM_POINTER);
		// An array's pointer takes the array's own ctype, so it points to the element type with
		// the array's qualifiers; a function's pointer points to the function type.
		if (type->type == SYM_ARRAY)
			pointer->ctype = type->ctype;
		else
			pointer->ctype.base_type = type;
		if (ident *as = param->ctype.address_space) {
			if (!pointer->ctype.address_space) {
				pointer->ctype.address_space = as;
			} else if (pointer->ctype.address_space != as) {
				corvel_error(param->pos, "multiple address spaces given");
				// Two different address spaces leave the marker for a bad address space, so later
				// checks do not pick one.
				pointer->ctype.address_space = &bad_address_space;
			}
		}
		pointer->ctype.modifiers |= param->ctype.modifiers & MOD_PARAM_TO_POINTER;
		param->ctype.modifiers &= ~MOD_PARAM_TO_POINTER;
		param->ctype.address_space = nullptr;
		param->ctype.base_type = pointer;
		// The size was examined for the array or function type; clearing it and the examined flag
		// makes examine_type_size compute the pointer's size.
		param->bit_size = 0;
		param->flags &= ~SYMBOL_EXAMINED;
		examine_type_size(param);
	}
}

// ---------------------------------------------------------------------------
// Calls
// ---------------------------------------------------------------------------

namespace {

// 6.5.2.2p6 The default argument promotions.
void promote_argument(expression **slot)
{
	expression *arg = *slot;
	// Promotions apply only to arguments beyond the parameter list; a null pointer constant among
	// them becomes a plain pointer.
	if (arg->ctype == &null_ctype) {
		*slot = add_implicit_cast(arg, &ptr_ctype);
		return;
	}
	symbol *type;
	classify_type(arg->ctype, &type);
	switch (type->type) {
	case SYM_BASETYPE:
		// Integer base types get the integer promotion; floating types of rank below zero, such as
		// float, are widened to double.
		if (type->ctype.base_type == &int_type)
			*slot = add_implicit_cast(arg, integer_promotion(type));
		else if (type->ctype.base_type == &fp_type && symbol_rank(type) < 0)
			*slot = add_implicit_cast(arg, &double_ctype);
		break;
	case SYM_BITFIELD:
	case SYM_RESTRICT:
	case SYM_FOULED:
		*slot = add_implicit_cast(arg, integer_promotion(type));
		break;
	case SYM_POINTER:
	case SYM_FUNCTION:
	case SYM_ARRAY:
		// Pointers, functions and arrays are decayed in place, with no cast added.
		decay_to_pointer(arg);
		break;
	default:
		break;
	}
}

} // namespace

// "argument N" for the messages about argument N; made for every argument
// checked, so without the cost of a formatted print. Overwritten by the
// next call.
static const char *argument_text(int n)
{
	static char text[32] = "argument ";
	char digits[12];
	int count = 0;
	unsigned value = unsigned(n);
	// Digits come out least significant first and are copied back in reverse: for 12 the buffer
	// holds '2','1', giving "argument 12" after the nine-character prefix.
	do {
		digits[count++] = char('0' + value % 10);
		value /= 10;
	} while (value);
	char *p = text + 9;
	while (count)
		*p++ = digits[--count];
	*p = 0;
	return text;
}

int check_call_arguments(symbol_list params, expression_list args)
{
	auto param = walk(params);
	int count = 0;
	// Parameters and arguments are walked in step; once the parameters run out, each remaining
	// argument only receives the default promotions.
	for (auto it = walk(args); it; ++it) {
		expression *arg = *it;
		count++;
		// A missing or failed argument stops the check with 0, and the remaining arguments are not
		// checked.
		if (!arg || !usable(typecheck_expression(arg)))
			return 0;
		if (!param) {
			promote_argument(it.slot());
			continue;
		}
		symbol *p = *param;
		++param;
		// A null parameter or one flagged as a forced argument takes any argument without a check,
		// but still uses up its position.
		if (!p || (p->flags & SYMBOL_FORCED_ARG))
			continue;
		examine_type_size(p);
		// A match against a transparent union parameter is tried first, and the usual assignment
		// check runs only when that fails.
		if (!match_transparent_union(p, it.slot()))
			check_assignment_type(arg, p, it.slot(), argument_text(count));
	}
	return 1;
}

// ---------------------------------------------------------------------------
// Case labels
// ---------------------------------------------------------------------------

void check_case_label(expression *switch_expr, expression *value, expression **enum_ref)
{
	if (!value)
		return;
	symbol *vtype = typecheck_expression(value);
	symbol *stype = switch_expr->ctype;
	// A switch expression or case value that failed has been reported.
	if (!usable(vtype) || !usable(stype))
		return;
	// The first enum-typed case is remembered; each later case is warned against it, while cases
	// that come before it are not compared.
	if (enum_ref) {
		if (*enum_ref)
			warn_enum_mix(value->pos, vtype, (*enum_ref)->ctype);
		else if (step_nodes(vtype)->type == SYM_ENUM)
			*enum_ref = value;
	}
	symbol *v, *s;
	unsigned vc = classify_type(vtype, &v);
	unsigned sc = classify_type(stype, &s);
	// Both sides must be arithmetic and neither may be floating; pointers, structs and floats are
	// rejected.
	if (!(vc & sc & TCLASS_ARITH) || ((vc | sc) & TCLASS_FLOAT)) {
		expression_error(value, "incompatible types for 'case' statement");
		return;
	}
	if (!((vc | sc) & TCLASS_RESTRICTED))
		return;
	if (vc & TCLASS_RESTRICTED) {
		// A restricted case value fits a switch on the same restricted type, or on a switch
		// expression that is a literal zero.
		bool compatible = (sc & TCLASS_RESTRICTED) ? same_restricted(v, s)
		                                           : is_int_literal_zero(switch_expr);
		// Even with matching types, a value and switch that are both fouled still degrade.
		if (compatible && !((vc & sc) & TCLASS_FOULED))
			return;
		warning(value->pos, "%s degrades to integer", show_typename(restricted_of(v)));
	} else if (is_int_literal_zero(value)) {
		return;
	}
	if (sc & TCLASS_RESTRICTED)
		warning(switch_expr->pos, "%s degrades to integer", show_typename(restricted_of(s)));
}

// ---------------------------------------------------------------------------
// Asm constraints
// ---------------------------------------------------------------------------

void scan_asm_constraint(asm_operand *op)
{
	const expression *c = op->constraint;
	const string_record *string = c && c->type == EXPR_STRING_LIT ? c->string : nullptr;
	position pos = c ? c->pos : op->expr ? op->expr->pos : position{};
	// The length counts the terminating byte, so a length of 1 is an empty constraint.
	if (!string || string->length <= 1) {
		corvel_error(pos, "invalid ASM constraint (\"\")");
		return;
	}
	const char *p = string->data;
	const char *end = p + string->length - 1;
	// Only a leading '+' or '=' marks the operand as an output; '+' also makes it an input.
	if (*p == '+') {
		op->asm_flags |= ASMOP_OUTPUT | ASMOP_INPUT_TOO;
		p++;
	} else if (*p == '=') {
		op->asm_flags |= ASMOP_OUTPUT;
		p++;
	}
	while (p < end) {
		char ch = *p;
		switch (ch) {
		case '[':
			// Scanning stops at '[', keeping the flags gathered so far and skipping the final
			// register-over-memory rule.
			return;
		case '%':
			op->asm_flags |= ASMOP_COMMUTATIVE;
			break;
		case '&':
			op->asm_flags |= ASMOP_EARLY_CLOBBER;
			break;
		case '+':
		case '=':
			corvel_error(pos, "invalid ASM constraint '%c'", ch);
			break;
		case ',': case '<': case '>':
		case '0': case '1': case '2': case '3': case '4':
		case '5': case '6': case '7': case '8': case '9':
			break;
		case 'Q': case 'V': case 'm': case 'o':
			op->asm_flags |= ASMOP_MEMORY;
			break;
		case 'r':
			op->asm_flags |= ASMOP_REGISTER;
			break;
		default:
			if (arch_target && arch_target->asm_constraint_arch) {
				// The hook must move forward and stay inside the text.
				const char *next = arch_target->asm_constraint_arch(op, ch, p + 1);
				// A null result or one that does not move forward advances by one character, and a
				// result past the text is clamped to its end, so the loop always ends.
				p = !next || next <= p ? p + 1 : next > end ? end : next;
				continue;
			}
			break;
		}
		p++;
	}
	// When a constraint allows both a register and memory, as in "=rm", the register wins and the
	// operand is passed by value.
	if (op->asm_flags & ASMOP_REGISTER)
		op->asm_flags &= ~ASMOP_MEMORY;
}

// ---------------------------------------------------------------------------
// Statements
// ---------------------------------------------------------------------------

symbol *typecheck_statement(statement *stmt)
{
	if (!stmt)
		return nullptr;
	// Only expression statements, compound statements and labels wrapping them return a type,
	// which becomes the value of a statement expression; every other statement returns null.
	switch (stmt->type) {
	case STMT_DECLARATION:
		for (symbol *sym : stmt->declarations)
			typecheck_symbol(sym);
		return nullptr;
	case STMT_EXPRESSION:
		return typecheck_expression_statement(stmt);
	case STMT_COMPOUND:
		return typecheck_compound(stmt);
	case STMT_IF:
		// An if statement with no condition is skipped, and its branches are left unchecked.
		if (!stmt->if_condition)
			return nullptr;
		typecheck_condition(stmt->if_condition, 0);
		typecheck_statement(stmt->then_statement);
		typecheck_statement(stmt->else_statement);
		return nullptr;
	case STMT_RETURN:
		typecheck_return(stmt);
		return nullptr;
	case STMT_CASE:
		// Case values are typed here, while the switch body is checked, so typecheck_switch can
		// check the labels afterwards.
		typecheck_expression(stmt->case_low);
		typecheck_expression(stmt->case_high);
		typecheck_statement(stmt->case_statement);
		return nullptr;
	case STMT_SWITCH:
		typecheck_switch(stmt);
		return nullptr;
	case STMT_ITERATOR:
		typecheck_iterator(stmt);
		return nullptr;
	case STMT_LABEL:
		return typecheck_statement(stmt->label_statement);
	case STMT_GOTO:
		typecheck_goto(stmt);
		return nullptr;
	case STMT_ASM:
		typecheck_asm(stmt);
		return nullptr;
	case STMT_CONTEXT:
		typecheck_expression(stmt->context_change);
		return nullptr;
	case STMT_RANGE:
		typecheck_expression(stmt->range_expr);
		typecheck_expression(stmt->range_low);
		typecheck_expression(stmt->range_high);
		return nullptr;
	case STMT_EMPTY:
	default:
		return nullptr;
	}
}
