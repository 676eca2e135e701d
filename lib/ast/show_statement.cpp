// Debug printers of evaluated syntax trees: statements and expressions as a
// simple pseudo-assembly with fresh virtual registers, and whole symbols
// with their bodies and initializers.
//
// Symbols that act as labels (case and loop labels, return targets, label
// addresses) and locals without a frame slot are named by their creation
// number ("#N"), never by their address, so that two runs of the same input
// print the same text.
#include <cstdio>

#include "ast/ast.h"

namespace {

// Register numbers start at 1, so the 0 that the printers below return for "no value" never names
// a real register.
int pseudo_count;   // registers handed out so far in this run
// Numbers the plain ".LN" labels made up while printing. They are distinct from ".L#N" labels,
// which carry a symbol's creation number, so the two kinds never collide.
int label_count;    // numbered labels handed out so far in this run

int new_pseudo() { return ++pseudo_count; }
int new_label() { return ++label_count; }

struct operator_name {
	int op;
	const char *name;
};

// Operators missing from this table, such as comparisons and logical operators, print under their
// special-token name through operator_text.
constexpr operator_name show_binop[] = {
	{ '%', "mod" }, { '&', "and" }, { '*', "mul" }, { '+', "add" },
	{ '-', "sub" }, { '/', "div" }, { '^', "xor" }, { '|', "lor" },
};

constexpr operator_name show_regular_preop[] = {
	{ '!', "nonzero" }, { '-', "neg" }, { '~', "not" },
};

// Searches the table linearly and falls back to show_special, so any operator gets some printable
// name.
template <size_t N>
const char *operator_text(const operator_name (&table)[N], int op)
{
	for (const operator_name &row : table) {
		if (row.op == op)
			return row.name;
	}
	return show_special(op);
}

int type_bits(const symbol *type) { return type ? type->bit_size : 0; }
int expression_bits(const expression *expr) { return type_bits(expr->ctype); }

// A missing symbol prints as #0 rather than crashing the printer.
long label_number(const symbol *sym) { return sym ? symbol_creation_number(sym) : 0; }

const char *symbol_name(const symbol *sym) { return sym && sym->ident ? show_ident(sym->ident) : ""; }

// The address operand of an lvalue: evaluation leaves every lvalue as a
// dereference of its address.
int show_address(expression *lvalue)
{
	// Printing only the operand of the dereference yields the register holding the address,
	// without emitting a load. Any other lvalue is printed as a value and used as the address.
	if (lvalue && lvalue->type == EXPR_PREFIX && lvalue->op == '*')
		return show_expression(lvalue->operand);
	return show_expression(lvalue);
}

void show_store(int bits, int value, int address)
{
	printf("\tst.%d\t\tv%d,[v%d]\n", bits, value, address);
}

int show_load(int bits, int address)
{
	int reg = new_pseudo();
	printf("\tld.%d\t\tv%d,[v%d]\n", bits, reg, address);
	return reg;
}

// Loads, adjusts and stores back. For a prefix form the sum overwrites the loaded register, which
// is returned as the new value; a postfix form computes into a fresh register and returns the old
// one. For example, x++ with x = 5 stores 6 and returns the register holding 5.
int show_increment(expression *expr)
{
	int bits = expression_bits(expr);
	int address = show_address(expr->operand);
	int old_value = show_load(bits, address);
	const char *name = expr->op == SPECIAL_PLUS_PLUS ? "add" : "sub";
	if (expr->type == EXPR_PREFIX) {
		printf("\t%s.%d\t\tv%d,v%d,$1\n", name, bits, old_value, old_value);
		show_store(bits, old_value, address);
		return old_value;
	}
	int new_value = new_pseudo();
	printf("\t%s.%d\t\tv%d,v%d,$1\n", name, bits, new_value, old_value);
	show_store(bits, new_value, address);
	return old_value;
}

// Only widening emits code. A cast to the same or fewer bits, or one with an untyped operand,
// reuses the operand's register as is.
int show_cast(expression *expr)
{
	expression *operand = expr->cast_operand;
	int reg = show_expression(operand);
	const symbol *from = operand ? step_nodes(operand->ctype) : nullptr;
	int from_bits = type_bits(from);
	int to_bits = expression_bits(expr);
	if (!from || from_bits >= to_bits)
		return reg;
	int result = new_pseudo();
	// Pointers and unsigned sources are zero-extended by masking. From 8 bits the mask is 255.
	// Sources of 64 bits or more use all ones because shifting 1ul by 64 would be undefined.
	if (from->type == SYM_POINTER || (from->ctype.modifiers & MOD_UNSIGNED)) {
		unsigned long mask = from_bits >= 64 ? ~0ul : (1ul << from_bits) - 1;
		printf("\tandl.%d\t\tv%d,v%d,$%lu\n", to_bits, result, reg, mask);
	} else {
		printf("\tsext%d.%d\tv%d,v%d\n", from_bits, to_bits, result, reg);
	}
	return result;
}

// The bytes an argument takes on the stack: its size rounded up to whole
// bytes, or -1 when its size is unknown.
int stack_bytes(const expression *arg)
{
	// For example, a 12-bit argument with 8-bit chars takes (12 + 7) / 8 = 2 bytes.
	int bits = expression_bits(arg);
	if (bits < 0)
		return -1;
	return (bits + bits_in_char - 1) / bits_in_char;
}

int show_call(expression *expr)
{
	int stack = 0;
	// Arguments are pushed last to first, so the first argument ends up on top of the stack.
	for (expression *arg : reverse(expr->arguments)) {
		int reg = show_expression(arg);
		printf("\tpush.%d\t\tv%d\n", expression_bits(arg), reg);
		stack += stack_bytes(arg);
	}
	expression *callee = expr->callee;
	const symbol *direct = nullptr;
	// A call reads as direct only when the callee is a dereference of a symbol whose type resolves
	// to a function. Any other callee is evaluated and called through its register.
	if (callee && callee->type == EXPR_PREFIX && callee->op == '*' && callee->operand &&
	    callee->operand->type == EXPR_SYMBOL_REF) {
		const symbol *fn = callee->operand->symbol;
		const symbol *type = fn ? step_nodes(fn->ctype.base_type) : nullptr;
		if (type && type->type == SYM_FUNCTION)
			direct = fn;
	}
	if (direct) {
		printf("\tcall\t\t%s\n", symbol_name(direct));
	} else {
		int reg = show_expression(callee);
		printf("\tcall\t\t*v%d\n", reg);
	}
	// The caller pops its own pushes by moving the stack pointer back by the summed argument
	// bytes.
	if (stack)
		printf("\tadd.%d\t\tvSP,vSP,$%d\n", bits_in_pointer, stack);
	int result = new_pseudo();
	printf("\tmov.%d\t\tv%d,retval\n", expression_bits(expr), result);
	return result;
}

// Kinds that have no pseudo-assembly of their own: initializer parts,
// _Generic and type names are never printed alone, and the rest are kinds
// that evaluation replaces.
struct unshowable_kind {
	expression_kind kind;
	const char *text;
};

constexpr unshowable_kind unshowable_kinds[] = {
	{ EXPR_TYPE_NAME, "unable to show type expression" },
	{ EXPR_FIELD_DESIG, "unable to show identifier expression" },
	{ EXPR_INDEX_DESIG, "unable to show index expression" },
	{ EXPR_POS, "unable to show plain initializer position expression" },
	{ EXPR_GENERIC_SEL, "unable to show generic expression" },
};

const char *unshowable_text(expression_kind kind)
{
	for (const unshowable_kind &row : unshowable_kinds) {
		if (row.kind == kind)
			return row.text;
	}
	// Any kind not listed, including those evaluation should have replaced, gets this generic
	// text.
	return "invalid expression after evaluation";
}

void show_initializer_entry(expression *entry, symbol *sym);

void show_initializer_list(expression *list, symbol *sym)
{
	for (expression *entry : list->entries)
		show_initializer_entry(entry, sym);
}

void show_initializer_entry(expression *entry, symbol *sym)
{
	if (!entry)
		return;
	switch (entry->type) {
	case EXPR_INIT_LIST:
		show_initializer_list(entry, sym);
		return;
	case EXPR_FIELD_DESIG: {
		// The resolved member's name is preferred; the identifier as written is the fallback when
		// no member was found.
		const ident *name = entry->field_member ? entry->field_member->ident : entry->field_ident;
		printf(" AT '%s':\n", name ? show_ident(name) : "");
		show_initializer_entry(entry->field_init, sym);
		return;
	}
	case EXPR_INDEX_DESIG:
		printf(" AT '%d..%d:\n", entry->index_first, entry->index_last);
		show_initializer_entry(entry->index_init, sym);
		return;
	case EXPR_POS: {
		expression *value = entry->pos_value;
		int reg = show_expression(value);
		// The bit position comes from the low flag bits of the value's type, where struct layout
		// stores it. It prints as -1 when the value has no type.
		int bit_offset = value && value->ctype ? int(value->ctype->flags & SYMBOL_BIT_OFFSET_MASK) : -1;
		printf("\tinsert v%d at [%d:%d] of %s\n", reg, int(entry->pos_offset), bit_offset,
		       symbol_name(sym));
		return;
	}
	default:
		// Untyped entries are skipped silently. Each typed one is stored to the whole symbol's
		// address, not to a per-member address.
		if (!entry->ctype)
			return;
		int value = show_expression(entry);
		int address = show_symbol_expr(sym);
		show_store(expression_bits(entry), value, address);
		return;
	}
}

void show_declarations(symbol_list symbols)
{
	// Declarations without an initializer emit nothing, since there is no value to store.
	for (symbol *sym : symbols) {
		if (!sym->initializer)
			continue;
		int value = show_expression(sym->initializer);
		int address = show_symbol_expr(sym);
		show_store(expression_bits(sym->initializer), value, address);
	}
}

void show_label(const symbol *sym) { printf(".L#%ld:\n", label_number(sym)); }

bool is_integer(const expression *expr) { return expr && expr->type == EXPR_INTEGER; }

void show_switch(statement *stmt)
{
	int reg = show_expression(stmt->switch_expr);
	printf("\tswitch v%d\n", reg);
	printf("# case table:\n");
	if (stmt->switch_cases) {
		for (symbol *label : stmt->switch_cases->symbols) {
			statement *c = label->statement;
			expression *low = c ? c->case_low : nullptr;
			expression *high = c ? c->case_high : nullptr;
			// A case without a low bound is the default label. A non-constant bound, which
			// evaluation should have folded, prints as "what?" instead of a value.
			if (!low) {
				printf("    default");
			} else if (is_integer(low)) {
				printf("    case %lld", (long long)low->value);
				if (is_integer(high))
					printf(" .. %lld", (long long)high->value);
				else if (high)
					printf(" .. what?");
			} else {
				printf("    what?");
			}
			printf(": .L#%ld\n", label_number(label));
		}
	}
	printf("# end case table\n");
	show_statement(stmt->switch_body);
	// The break label is printed only if some statement jumped to it, so unused loop and switch
	// exits leave no label.
	if (stmt->switch_break && stmt->switch_break->used)
		show_label(stmt->switch_break);
}

void show_loop(statement *stmt)
{
	show_declarations(stmt->loop_symbols);
	show_statement(stmt->loop_pre_statement);

	int exit_label = 0;
	expression *pre = stmt->loop_pre_condition;
	// A constant-zero pre-condition skips the body with an unconditional jump, and a constant
	// nonzero one emits no test at all. Otherwise "je" leaves the loop when the condition is zero.
	if (pre && is_integer(pre)) {
		if (pre->value == 0) {
			exit_label = new_label();
			printf("\tjmp\t\t.L%d\n", exit_label);
		}
	} else if (pre) {
		exit_label = new_label();
		int reg = show_expression(pre);
		printf("\tje\t\tv%d, .L%d\n", reg, exit_label);
	}

	expression *post = stmt->loop_post_condition;
	int top_label = 0;
	// The top label is needed unless the post-condition is constant zero, as in do { } while (0),
	// where the body runs once and never jumps back.
	if (!(is_integer(post) && post->value == 0)) {
		top_label = new_label();
		printf(".L%d:\n", top_label);
	}

	show_statement(stmt->loop_body);
	if (stmt->loop_continue && stmt->loop_continue->used)
		show_label(stmt->loop_continue);
	show_statement(stmt->loop_post_statement);

	// A missing post-condition loops forever and a non-constant one loops while nonzero. A
	// constant nonzero one jumps back unconditionally, and a constant zero falls through.
	if (!post) {
		printf("\tjmp\t\t.L%d\n", top_label);
	} else if (!is_integer(post)) {
		int reg = show_expression(post);
		printf("\tjne\t\tv%d, .L%d\n", reg, top_label);
	} else if (post->value != 0) {
		printf("\tjmp\t\t.L%d\n", top_label);
	}

	if (stmt->loop_break && stmt->loop_break->used)
		show_label(stmt->loop_break);
	if (exit_label)
		printf(".L%d:\n", exit_label);
}

int show_compound(statement *stmt)
{
	// For an inlined call, the arguments are stored into their parameter symbols before the body,
	// in the same way as initialized declarations.
	const symbol *inlined = stmt->inline_function;
	if (inlined) {
		show_declarations(stmt->inline_args);
		printf("\tbegin_inline \t%s\n", symbol_name(inlined));
	}
	int last = 0;
	for (statement *s : stmt->statements)
		last = show_statement(s);
	// A return symbol is the slot that return statements store into. Its label is where those
	// returns land, and loading it gives the block's value in place of the last statement's.
	if (symbol *ret = stmt->return_symbol) {
		show_label(ret);
		last = show_load(type_bits(ret), show_symbol_expr(ret));
	}
	if (inlined)
		printf("\tend_inlined\t%s\n", symbol_name(inlined));
	return last;
}

} // namespace

int show_symbol_expr(symbol *sym)
{
	int reg = new_pseudo();
	expression *init = sym->initializer;
	if (init && init->type == EXPR_STRING_LIT) {
		reg = new_pseudo();
		printf("\tmovi.%d\t\tv%d,&%s\n", bits_in_pointer, reg, show_string(init->string));
		return reg;
	}
	uint64_t mods = sym->ctype.modifiers;
	// Statics, externs and top-level symbols are addressed by name. Addressable locals print a
	// frame offset of 0. Other locals print a symbolic frame offset tagged with the creation
	// number, keeping the output stable across runs.
	if (mods & (MOD_STATIC | MOD_EXTERN | MOD_TOPLEVEL))
		printf("\tmovi.%d\t\tv%d,$%s\n", bits_in_pointer, reg, symbol_name(sym));
	else if (mods & MOD_ADDRESSABLE)
		printf("\taddi.%d\t\tv%d,vFP,$%lld\n", bits_in_pointer, reg, 0ll);
	else
		printf("\taddi.%d\t\tv%d,vFP,$offsetof(%s:#%ld)\n", bits_in_pointer, reg, symbol_name(sym),
		       label_number(sym));
	return reg;
}

// Evaluates the initializer first, so its code comes before the address is taken.
int show_symbol_expr_init(symbol *sym)
{
	if (sym->initializer)
		show_expression(sym->initializer);
	return show_symbol_expr(sym);
}

void show_initializer_expr(expression *list, symbol *sym)
{
	show_initializer_list(list, sym);
}

int show_expression(expression *expr)
{
	if (!expr)
		return 0;
	// An untyped expression is reported with its source position and yields 0 rather than being
	// printed with a guessed width.
	if (!expr->ctype) {
		printf("\tno type at %s:%d:%d\n", stream_name(expr->pos.stream), int(expr->pos.line),
		       int(expr->pos.column));
		return 0;
	}
	int bits = expression_bits(expr);
	int reg;
	switch (expr->type) {
	case EXPR_INTEGER:
		reg = new_pseudo();
		printf("\tmovi.%d\t\tv%d,$%llu\n", bits, reg, (unsigned long long)expr->value);
		return reg;
	case EXPR_STRING_LIT:
		reg = new_pseudo();
		printf("\tmovi.%d\t\tv%d,&%s\n", bits_in_pointer, reg, show_string(expr->string));
		return reg;
	case EXPR_SYMBOL_REF:
		return show_symbol_expr(expr->symbol);
	case EXPR_BINARY:
	case EXPR_LOGIC:
	case EXPR_COMPARISON: {
		int left = show_expression(expr->left);
		int right = show_expression(expr->right);
		reg = new_pseudo();
		printf("\t%s.%d\t\tv%d,v%d,v%d\n", operator_text(show_binop, expr->op), bits, reg, left,
		       right);
		return reg;
	}
	case EXPR_ASSIGN: {
		int value = show_expression(expr->right);
		int address = show_address(expr->left);
		show_store(bits, value, address);
		return value;
	}
	case EXPR_PREFIX:
		// A dereference that reaches here is an rvalue use, so it becomes a load. Stores go
		// through show_address instead.
		if (expr->op == '*')
			return show_load(bits, show_expression(expr->operand));
		if (expr->op == SPECIAL_PLUS_PLUS || expr->op == SPECIAL_MINUS_MINUS)
			return show_increment(expr);
		{
			int operand = show_expression(expr->operand);
			reg = new_pseudo();
			printf("\t%s.%d\t\tv%d,v%d\n", operator_text(show_regular_preop, expr->op), bits, reg,
			       operand);
			return reg;
		}
	case EXPR_POSTFIX:
		return show_increment(expr);
	case EXPR_CAST_CHECKED:
	case EXPR_CAST_FORCED:
	case EXPR_CAST_IMPLICIT:
		return show_cast(expr);
	case EXPR_TERNARY:
	case EXPR_TERNARY_SELECT: {
		// All three operands are evaluated unconditionally. The result is selected by a move
		// predicated on the condition register, not by branching.
		int condition = show_expression(expr->condition);
		int if_true = show_expression(expr->if_true);
		int if_false = show_expression(expr->if_false);
		reg = new_pseudo();
		printf("[v%d]\tcmov.%d\t\tv%d,v%d,v%d\n", condition, bits, reg, if_true, if_false);
		return reg;
	}
	case EXPR_STMT:
		return show_statement(expr->statement);
	case EXPR_FUNC_CALL:
		return show_call(expr);
	case EXPR_SEQUENCE:
		show_expression(expr->left);
		return show_expression(expr->right);
	case EXPR_LABEL_ADDR:
		reg = new_pseudo();
		printf("\tmovi.%d\t\tv%d,.L#%ld\n", bits_in_pointer, reg, label_number(expr->label_symbol));
		return reg;
	case EXPR_INIT_LIST:
		// The list's own type stands in for the target symbol, so designator and position lines
		// name that type.
		show_initializer_expr(expr, expr->ctype);
		return 0;
	case EXPR_FLOAT: {
		char text[64];
		// Formatted into a fixed 64-byte buffer with the long-double "%Qe" format.
		format_long_double(text, sizeof text, "%Qe", expr->fvalue);
		reg = new_pseudo();
		printf("\tmovf.%d\t\tv%d,$%s\n", bits, reg, text);
		return reg;
	}
	case EXPR_SLICE: {
		int base = show_expression(expr->slice_base);
		reg = new_pseudo();
		printf("\tslice.%d\t\tv%d,v%d,%d\n", bits, base, reg, expr->slice_bit);
		return reg;
	}
	default:
		warning(expr->pos, "%s", unshowable_text(expr->type));
		return 0;
	}
}

int show_statement(statement *stmt)
{
	if (!stmt)
		return 0;
	switch (stmt->type) {
	case STMT_EMPTY:
		return 0;
	case STMT_DECLARATION:
		show_declarations(stmt->declarations);
		return 0;
	case STMT_EXPRESSION:
		return show_expression(stmt->expression);
	case STMT_COMPOUND:
		return show_compound(stmt);
	case STMT_IF: {
		int condition = show_expression(stmt->if_condition);
		int target = new_label();
		// "je" jumps past the then-branch when the condition is zero. With an else, target is
		// replaced by the join label so the final line closes both branches.
		printf("\tje\t\tv%d,.L%d\n", condition, target);
		show_statement(stmt->then_statement);
		if (stmt->else_statement) {
			int after = new_label();
			printf("\tjmp\t\t.L%d\n", after);
			printf(".L%d:\n", target);
			show_statement(stmt->else_statement);
			target = after;
		}
		printf(".L%d:\n", target);
		return 0;
	}
	case STMT_RETURN: {
		expression *value = stmt->return_value;
		// A value is stored into the return target's slot before "ret". A return without a typed
		// value only emits the jump.
		if (value && value->ctype) {
			int reg = show_expression(value);
			int address = show_symbol_expr(stmt->return_target);
			show_store(expression_bits(value), reg, address);
		}
		printf("\tret\t\t(#%ld)\n", label_number(stmt->return_target));
		return 0;
	}
	case STMT_CASE:
		show_label(stmt->case_label);
		show_statement(stmt->case_statement);
		return 0;
	case STMT_LABEL:
		show_label(stmt->label_symbol);
		show_statement(stmt->label_statement);
		return 0;
	case STMT_SWITCH:
		show_switch(stmt);
		return 0;
	case STMT_ITERATOR:
		show_loop(stmt);
		return 0;
	case STMT_GOTO:
		if (stmt->goto_expr) {
			int reg = show_expression(stmt->goto_expr);
			printf("\tgoto\t\t*v%d\n", reg);
		} else {
			printf("\tgoto\t\t.L#%ld\n", label_number(stmt->goto_label));
		}
		return 0;
	case STMT_ASM:
		printf("\tasm( .... )\n");
		return 0;
	case STMT_CONTEXT: {
		int reg = show_expression(stmt->context_expr);
		printf("\tcontext( %d )\n", reg);
		return 0;
	}
	case STMT_RANGE: {
		int value = show_expression(stmt->range_expr);
		int low = show_expression(stmt->range_low);
		int high = show_expression(stmt->range_high);
		printf("\trange( %d %d-%d)\n", value, low, high);
		return 0;
	}
	}
	return 0;
}

void show_symbol(symbol *sym)
{
	if (!sym)
		return;
	if (sym->ctype.alignment)
		printf(".align %ld\n", long(sym->ctype.alignment));
	show_type(sym);
	symbol *type = step_nodes(sym);
	if (type && (type->type == SYM_STRUCT || type->type == SYM_UNION)) {
		printf(" {\n");
		for (symbol *member : type->symbols) {
			// Each member prints as name:bits:alignment at byte offset.bit offset, with the bit
			// part read from the low flag bits.
			printf("\t%s:%d:%ld at offset %ld.%d\n", symbol_name(member), member->bit_size,
			       long(member->ctype.alignment), long(member->offset),
			       int(member->flags & SYMBOL_BIT_OFFSET_MASK));
		}
		printf("}\n");
	} else if (type && type->type == SYM_FUNCTION && type->statement) {
		statement *body = type->statement;
		printf("\n");
		int value = show_statement(body);
		// A body that produced no register (0) emits a bare "ret" with no move into retval.
		if (value) {
			printf("\tmov.%d\t\tretval,%d\n", type_bits(body->return_symbol), value);
		}
		printf("\tret\n");
	} else {
		printf("\n");
	}
	if (sym->initializer) {
		printf(" = \n");
		show_expression(sym->initializer);
	}
}

void show_symbol_list(symbol_list list)
{
	const char *separator = "";
	for (symbol *sym : list) {
		// The separator comes before each symbol: the first gets just a newline and each later one
		// ", " and a newline.
		printf("%s\n", separator);
		separator = ", ";
		show_symbol(sym);
	}
}
