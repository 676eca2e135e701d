// Printers of the representation: block labels, pseudo names, one line per
// instruction, and the listings of a block and of a whole function.
//
// Texts are assembled by hand rather than with the printf family: the
// quadmath library registers a format modifier of its own, and while one
// is registered the C library formats every printf call on its slow path.
// The listing of a large file is hundreds of thousands of lines.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ir/ir.h"

namespace {

// Decimal and hexadecimal digits into the end of a buffer; returns where
// they start.
char *unsigned_digits(char *end, uint64_t value)
{
	do {
		*--end = char('0' + value % 10);
		value /= 10;
	} while (value);
	return end;
}

char *signed_digits(char *end, int64_t value)
{
	char *start = unsigned_digits(end, value < 0 ? 0 - uint64_t(value) : uint64_t(value));
	if (value < 0)
		*--start = '-';
	return start;
}

char *hex_digits(char *end, uint64_t value)
{
	do {
		*--end = "0123456789abcdef"[value & 15];
		value >>= 4;
	} while (value);
	return end;
}

// A bounded text in a fixed buffer: what does not fit is cut off, and the
// text always ends with a zero.
struct bounded_text {
	char *text;
	size_t size;
	size_t length;

	void put(const char *s, size_t n)
	{
		size_t room = size - 1 - length;
		if (n > room)
			n = room;
		memcpy(text + length, s, n);
		length += n;
		text[length] = '\0';
	}
	void put(const char *s) { put(s, strlen(s)); }
	void put_signed(int64_t value)
	{
		char digits[24];
		char *start = signed_digits(digits + sizeof digits, value);
		put(start, size_t(digits + sizeof digits - start));
	}
};

} // namespace

const char *bb_label_text(const basic_block *bb)
{
	static char buffers[4][16];
	static int next;
	char *text = buffers[next++ & 3];
	if (!bb)
		return ".L???";
	bounded_text out = { text, sizeof buffers[0], 0 };
	out.put(".L");
	out.put_signed(bb->number);
	return text;
}

namespace {

// The text of a symbol pseudo.
void symbol_pseudo_text(bounded_text *out, const symbol *sym)
{
	if (!sym) {
		out->put("<bad symbol>");
		return;
	}
	if (sym->type == SYM_LABEL && sym->label_block) {
		out->put(bb_label_text(sym->label_block));
		return;
	}
	if (sym->ident) {
		out->put(show_ident(sym->ident));
		return;
	}
	const expression *init = sym->initializer;
	if (init && init->type == EXPR_STRING_LIT) {
		out->put(show_string(init->string));
		return;
	}
	if (init && init->type == EXPR_INTEGER) {
		out->put("<symbol value: ");
		out->put_signed(int64_t(init->value));
		out->put(">");
		return;
	}
	// Verbose listings name an anonymous object by its creation number,
	// never by its address, so they are the same on every run.
	if (verbose) {
		out->put("<anon symbol:#");
		out->put_signed(symbol_creation_number(sym));
		out->put(">");
	} else {
		out->put("<anon symbol:(nil)>");
	}
}

} // namespace

// Long names are cut at the buffer's size; the rest of a line is unaffected.
const char *pseudo_text(const pseudo *p)
{
	static char buffers[4][64];
	static int next;
	char *text = buffers[next++ & 3];
	if (!p)
		return "no pseudo";
	if (p == void_pseudo)
		return "VOID";
	bounded_text out = { text, sizeof buffers[0], 0 };
	text[0] = '\0';
	switch (p->type) {
	case PSEUDO_UNDEF:
		return "UNDEF";
	case PSEUDO_PHI:
	case PSEUDO_REG:
		out.put(p->type == PSEUDO_PHI ? "%phi" : "%r");
		out.put_signed(p->number);
		if (p->ident) {
			out.put("(");
			out.put(show_ident(p->ident));
			out.put(")");
		}
		break;
	case PSEUDO_ARG:
		out.put("%arg");
		out.put_signed(p->number);
		break;
	case PSEUDO_SYM:
		symbol_pseudo_text(&out, p->symbol);
		break;
	case PSEUDO_VAL:
		if (p->value >= -1000 && p->value <= 1000) {
			out.put("$");
			out.put_signed(p->value);
		} else {
			char digits[24];
			char *end = digits + sizeof digits;
			char *start = hex_digits(end, uint64_t(p->value));
			out.put("$0x");
			out.put(start, size_t(end - start));
		}
		break;
	default:
		out.put("<bad pseudo type ");
		out.put_signed(p->type);
		out.put(">");
		break;
	}
	return text;
}

namespace {

// The instruction text grows as needed: a switch of many cases, a call of
// many arguments or a long asm template all print whole.
struct insn_buffer {
	char *text;
	size_t length;
	size_t capacity;
};
insn_buffer line;

void reserve(size_t more)
{
	if (line.length + more + 1 <= line.capacity)
		return;
	size_t capacity = line.capacity ? line.capacity : 4096;
	while (capacity < line.length + more + 1)
		capacity *= 2;
	char *text = static_cast<char *>(realloc(line.text, capacity));
	if (!text)
		die("out of memory");
	line.text = text;
	line.capacity = capacity;
}

void put(const char *s, size_t n)
{
	reserve(n);
	memcpy(line.text + line.length, s, n);
	line.length += n;
}

void put(const char *s) { put(s, strlen(s)); }

void put_signed(int64_t value)
{
	char digits[24];
	char *start = signed_digits(digits + sizeof digits, value);
	put(start, size_t(digits + sizeof digits - start));
}

void put_pseudo(pseudo_t p) { put(pseudo_text(p)); }
void put_label(const basic_block *bb) { put(bb_label_text(bb)); }

// "t <- a", "t <- a, b", "t <- a, b, c": the target and its operands.
void put_assignment(const instruction *insn, pseudo_t a, pseudo_t b = nullptr, pseudo_t c = nullptr)
{
	put_pseudo(insn->target);
	put(" <- ");
	put_pseudo(a);
	if (b) {
		put(", ");
		put_pseudo(b);
	}
	if (c) {
		put(", ");
		put_pseudo(c);
	}
}

int source_size(const symbol *type)
{
	return type && type->bit_size > 0 ? type->bit_size : 0;
}

void put_long_double(long_double value)
{
	char text[128];
	format_long_double(text, sizeof text, "%Qe", value);
	put(text);
}

void put_set_value(const expression *expr)
{
	if (!expr) {
		put("<none>");
		return;
	}
	switch (expr->type) {
	case EXPR_INTEGER:
		put_signed(int64_t(expr->value));
		break;
	case EXPR_STRING_LIT: {
		const char *text = show_string(expr->string);
		put(text, strnlen(text, 40));
		break;
	}
	case EXPR_SYMBOL_REF:
		put(show_ident(expr->symbol->ident));
		break;
	case EXPR_LABEL_ADDR:
		put_label(expr->label_symbol ? expr->label_symbol->label_block : nullptr);
		break;
	case EXPR_FLOAT:
		put_long_double(expr->fvalue);
		break;
	default:
		put("SETVAL EXPR TYPE ");
		put_signed(expr->type);
		break;
	}
}

void put_conversion(const instruction *insn)
{
	put_pseudo(insn->target);
	put(" <- (");
	put_signed(source_size(insn->source_type));
	put(") ");
	put_pseudo(insn->src1);
}

void put_switch(const instruction *insn)
{
	put_pseudo(insn->cond);
	for (multijmp *jmp : insn->jump_list) {
		put(", ");
		if (jmp->begin <= jmp->end) {
			put_signed(jmp->begin);
			if (jmp->begin < jmp->end) {
				put(" ... ");
				put_signed(jmp->end);
			}
		} else {
			put("default");
		}
		put(" -> ");
		put_label(jmp->target_block);
	}
}

void put_operands(const instruction *insn)
{
	switch (insn->opcode) {
	case OP_BAD_OP:
	case OP_ENTRY_POINT:
	case OP_UNREACHABLE:
		break;
	case OP_RET:
		if (insn->return_value && insn->return_value != void_pseudo)
			put_pseudo(insn->return_value);
		break;
	case OP_BR:
		put_label(insn->bb_true);
		break;
	case OP_CBR:
		put_pseudo(insn->cond);
		put(", ");
		put_label(insn->bb_true);
		put(", ");
		put_label(insn->bb_false);
		break;
	case OP_SWITCH:
		put_switch(insn);
		break;
	case OP_JMP_INDIRECT:
		put_pseudo(insn->cond);
		for (multijmp *jmp : insn->jump_list) {
			put(", ");
			put_label(jmp->target_block);
		}
		break;
	case OP_NOT:
	case OP_NEG:
	case OP_FNEG:
	case OP_SYMADDR:
	case OP_NOP:
	case OP_COPY:
	case OP_PHISOURCE:
		put_assignment(insn, insn->src1);
		break;
	case OP_SLICE:
		put_conversion(insn);
		put(", ");
		put_signed(insn->slice_start);
		break;
	case OP_SELECT:
	case OP_FMADD:
		put_assignment(insn, insn->src1, insn->src2, insn->src3);
		break;
	case OP_LOAD:
	case OP_STORE:
		put_pseudo(insn->target);
		put(insn->opcode == OP_LOAD ? " <- " : " -> ");
		put_signed(insn->offset);
		put("[");
		put_pseudo(insn->src1);
		put("]");
		break;
	case OP_PHI: {
		put_pseudo(insn->target);
		const char *separator = " <-";
		for (pseudo_t p : insn->phi_list) {
			if (p == void_pseudo && !verbose)
				continue;
			put(separator);
			put(" ");
			put_pseudo(p);
			separator = ",";
		}
		break;
	}
	case OP_LABEL:
		put_pseudo(insn->target);
		put(" <- ");
		put_label(insn->bb_true);
		break;
	case OP_SET:
		put_pseudo(insn->target);
		put(" <- ");
		put_set_value(insn->value_expr);
		break;
	case OP_SETFVAL:
		put_pseudo(insn->target);
		put(" <- ");
		put_long_double(insn->fvalue);
		break;
	case OP_CALL:
	case OP_CALL_INLINED:
		if (insn->target && insn->target != void_pseudo) {
			put_pseudo(insn->target);
			put(" <- ");
		}
		put_pseudo(insn->callee);
		for (pseudo_t arg : insn->call_args) {
			put(", ");
			put_pseudo(arg);
		}
		break;
	case OP_DEAD:
		put_pseudo(insn->target);
		break;
	case OP_ASM:
		put("\"");
		put(insn->asm_template ? insn->asm_template : "");
		put("\"");
		if (insn->asm_rules) {
			asm_constraints_text(nullptr, "\n\t\tout: ", insn->asm_rules->outputs);
			asm_constraints_text(nullptr, "\n\t\tin: ", insn->asm_rules->inputs);
			asm_constraints_text(nullptr, "\n\t\tclobber: ", insn->asm_rules->clobbers);
		}
		break;
	case OP_CONTEXT:
		if (insn->context_check)
			put("check: ");
		put_signed(insn->context_increment);
		break;
	case OP_RANGE_CHECK:
		put_pseudo(insn->src1);
		put(" between ");
		put_pseudo(insn->src2);
		put("..");
		put_pseudo(insn->src3);
		break;
	default:
		if (insn->opcode >= OP_ADD && insn->opcode <= OP_SETNE)
			put_assignment(insn, insn->src1, insn->src2);
		else if (insn->opcode >= OP_CONVERT_FIRST && insn->opcode <= OP_CONVERT_LAST)
			put_conversion(insn);
		break;
	}
}

} // namespace

// Appends one list of asm constraints to the instruction text; an empty list
// adds nothing, not even its heading. The text grows in place, so the first
// argument is unused and the result is the text's new end.
char *asm_constraints_text(char *, const char *heading, asm_constraint_list list)
{
	const char *separator = heading;
	for (asm_constraint *c : list) {
		put(separator);
		put("\"");
		put(c->constraint ? c->constraint : "");
		put("\"");
		if (c->pseudo) {
			put(" (");
			put_pseudo(c->pseudo);
			put(")");
		}
		if (c->name) {
			put(" [");
			put(show_ident(c->name));
			put("]");
		}
		separator = ", ";
	}
	return line.text ? line.text + line.length : nullptr;
}

const char *insn_text(const instruction *insn)
{
	line.length = 0;
	reserve(0);
	if (!insn->bb)
		put("# ");
	put(opcode_names[insn->opcode]);
	if (insn->size) {
		put(".");
		put_signed(insn->size);
	}
	// The operands start in column 13, or one blank after a longer name.
	size_t padding = line.length >= 11 ? 1 : 12 - line.length;
	reserve(padding);
	memset(line.text + line.length, ' ', padding);
	line.length += padding;
	put_operands(insn);
	while (line.length && line.text[line.length - 1] == ' ')
		line.length--;
	reserve(0);
	line.text[line.length] = '\0';
	return line.text;
}

namespace {

// One output line made of pieces; no formatting on the way.
void print_line(const char *a, const char *b = "", const char *c = "")
{
	fputs(a, stdout);
	fputs(b, stdout);
	fputs(c, stdout);
	putchar('\n');
}

void print_uses(const basic_block *bb)
{
	for (pseudo_t p : bb->uses) {
		const instruction *def = p->def;
		if (p->type != PSEUDO_SYM && def && def->opcode == OP_PHI) {
			printf("  **uses %s (from", pseudo_text(p));
			const char *separator = " ";
			for (pseudo_t src : def->phi_list) {
				if (src == void_pseudo)
					continue;
				const basic_block *from = src->def ? src->def->bb : nullptr;
				printf("%s(%s:%s)", separator, pseudo_text(src), bb_label_text(from));
				separator = ", ";
			}
			printf(")**\n");
		} else {
			// A pseudo without a defining instruction (an argument's
			// entry, a symbol) shows no block.
			const basic_block *from = p->type != PSEUDO_SYM && def ? def->bb : nullptr;
			printf("  **uses %s (from %s)**\n", pseudo_text(p), bb_label_text(from));
		}
	}
}

void print_edges(const char *word, basic_block_list blocks)
{
	for (basic_block *other : blocks)
		printf("  **%s %s (%s:%d:%d)**\n", word, bb_label_text(other), stream_name(other->pos.stream),
		       int(other->pos.line), int(other->pos.column));
}

} // namespace

void print_bb_listing(const basic_block *bb)
{
	print_line(bb_label_text(bb), ":");
	if (verbose) {
		printf("%s:%d\n", stream_name(bb->pos.stream), int(bb->pos.line));
		print_uses(bb);
		for (pseudo_t p : bb->defines)
			printf("  **defines %s **\n", pseudo_text(p));
		print_edges("from", bb->parents);
		print_edges("to", bb->children);
	}
	for (instruction *insn : bb->insns) {
		if (insn->bb || verbose >= 2)
			print_line("\t", insn_text(insn));
	}
	instruction *last = last_instruction(bb->insns);
	if (!last || !is_terminator_opcode(last->opcode))
		print_line("\tEND");
}

void print_entrypoint_listing(const entrypoint *ep)
{
	print_line(show_ident(ep->name->ident), ":");
	if (verbose) {
		printf("ep #%ld: %s\n", symbol_creation_number(ep->name), show_ident(ep->name->ident));
		for (symbol *sym : ep->symbols) {
			pseudo_t p = sym->pseudo;
			if (!p || ptr_list_is_empty(p->users))
				continue;
			printf("   sym: #%ld %s\n", symbol_creation_number(sym), show_ident(sym->ident));
			if (sym->ctype.modifiers & (MOD_STATIC | MOD_EXTERN | MOD_ADDRESSABLE))
				printf("\texternal visibility\n");
			for (pseudo_user *pu : p->users)
				print_line("\t", insn_text(pu->insn));
		}
		putchar('\n');
	}
	for (basic_block *bb : ep->blocks) {
		if (verbose < 2 && !bb->parents.head && !bb->children.head && !bb->insns.head)
			continue;
		print_bb_listing(bb);
		putchar('\n');
	}
	putchar('\n');
}

void print_insn_block(const instruction *insn)
{
	if (insn && insn->bb)
		print_bb_listing(insn->bb);
}

void print_insn_entrypoint(const instruction *insn)
{
	if (insn && insn->bb && insn->bb->owner)
		print_entrypoint_listing(insn->bb->owner);
}
