// Printers of the representation: block labels, pseudo names, one line per
// instruction, and the listings of a block and of a whole function.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ir/ir.h"

const char *bb_label_text(const basic_block *bb)
{
	static char buffers[4][16];
	static int next;
	char *text = buffers[next++ & 3];
	if (!bb)
		return ".L???";
	snprintf(text, sizeof buffers[0], ".L%u", bb->number);
	return text;
}

namespace {

// The text of a symbol pseudo.
void symbol_pseudo_text(char *text, size_t size, const symbol *sym)
{
	if (!sym) {
		snprintf(text, size, "<bad symbol>");
		return;
	}
	if (sym->type == SYM_LABEL && sym->label_block) {
		snprintf(text, size, "%s", bb_label_text(sym->label_block));
		return;
	}
	if (sym->ident) {
		snprintf(text, size, "%s", show_ident(sym->ident));
		return;
	}
	const expression *init = sym->initializer;
	if (init && init->type == EXPR_STRING_LIT) {
		snprintf(text, size, "%s", show_string(init->string));
		return;
	}
	if (init && init->type == EXPR_INTEGER) {
		snprintf(text, size, "<symbol value: %lld>", (long long)init->value);
		return;
	}
	// Verbose listings name an anonymous object by its creation number,
	// never by its address, so they are the same on every run.
	if (verbose)
		snprintf(text, size, "<anon symbol:#%ld>", symbol_creation_number(sym));
	else
		snprintf(text, size, "<anon symbol:%p>", static_cast<void *>(nullptr));
}

} // namespace

// Long names are cut at the buffer's size; the rest of a line is unaffected.
const char *pseudo_text(const pseudo *p)
{
	static char buffers[4][64];
	static int next;
	char *text = buffers[next++ & 3];
	const size_t size = sizeof buffers[0];
	if (!p)
		return "no pseudo";
	if (p == void_pseudo)
		return "VOID";
	switch (p->type) {
	case PSEUDO_UNDEF:
		return "UNDEF";
	case PSEUDO_PHI:
	case PSEUDO_REG:
		if (p->ident)
			snprintf(text, size, "%%%s%d(%s)", p->type == PSEUDO_PHI ? "phi" : "r", p->number,
			         show_ident(p->ident));
		else
			snprintf(text, size, "%%%s%d", p->type == PSEUDO_PHI ? "phi" : "r", p->number);
		break;
	case PSEUDO_ARG:
		snprintf(text, size, "%%arg%d", p->number);
		break;
	case PSEUDO_SYM:
		symbol_pseudo_text(text, size, p->symbol);
		break;
	case PSEUDO_VAL:
		if (p->value >= -1000 && p->value <= 1000)
			snprintf(text, size, "$%lld", (long long)p->value);
		else
			snprintf(text, size, "$%#llx", (unsigned long long)p->value);
		break;
	default:
		snprintf(text, size, "<bad pseudo type %d>", int(p->type));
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

CORVEL_PRINTF(1, 2) void append(const char *format, ...)
{
	va_list args;
	va_start(args, format);
	va_list again;
	va_copy(again, args);
	int n = vsnprintf(nullptr, 0, format, args);
	va_end(args);
	if (n > 0) {
		reserve(size_t(n));
		vsnprintf(line.text + line.length, line.capacity - line.length, format, again);
		line.length += size_t(n);
	}
	va_end(again);
}

int source_size(const symbol *type)
{
	return type && type->bit_size > 0 ? type->bit_size : 0;
}

void append_long_double(long_double value)
{
	char text[128];
	format_long_double(text, sizeof text, "%Qe", value);
	append("%s", text);
}

void append_set_value(const expression *expr)
{
	if (!expr) {
		append("<none>");
		return;
	}
	switch (expr->type) {
	case EXPR_INTEGER:
		append("%lld", (long long)expr->value);
		break;
	case EXPR_STRING_LIT:
		append("%.40s", show_string(expr->string));
		break;
	case EXPR_SYMBOL_REF:
		append("%s", show_ident(expr->symbol->ident));
		break;
	case EXPR_LABEL_ADDR:
		append("%s", bb_label_text(expr->label_symbol ? expr->label_symbol->label_block : nullptr));
		break;
	case EXPR_FLOAT:
		append_long_double(expr->fvalue);
		break;
	default:
		append("SETVAL EXPR TYPE %d", int(expr->type));
		break;
	}
}

void append_operands(const instruction *insn)
{
	const char *t = pseudo_text(insn->target);
	switch (insn->opcode) {
	case OP_BAD_OP:
	case OP_ENTRY_POINT:
	case OP_UNREACHABLE:
		break;
	case OP_RET:
		if (insn->return_value && insn->return_value != void_pseudo)
			append("%s", pseudo_text(insn->return_value));
		break;
	case OP_BR:
		append("%s", bb_label_text(insn->bb_true));
		break;
	case OP_CBR:
		append("%s, %s, %s", pseudo_text(insn->cond), bb_label_text(insn->bb_true),
		       bb_label_text(insn->bb_false));
		break;
	case OP_SWITCH:
		append("%s", pseudo_text(insn->cond));
		for (multijmp *jmp : insn->jump_list) {
			if (jmp->begin == jmp->end)
				append(", %lld -> %s", (long long)jmp->begin, bb_label_text(jmp->target_block));
			else if (jmp->begin < jmp->end)
				append(", %lld ... %lld -> %s", (long long)jmp->begin, (long long)jmp->end,
				       bb_label_text(jmp->target_block));
			else
				append(", default -> %s", bb_label_text(jmp->target_block));
		}
		break;
	case OP_JMP_INDIRECT:
		append("%s", pseudo_text(insn->cond));
		for (multijmp *jmp : insn->jump_list)
			append(", %s", bb_label_text(jmp->target_block));
		break;
	case OP_NOT:
	case OP_NEG:
	case OP_FNEG:
	case OP_SYMADDR:
	case OP_NOP:
	case OP_COPY:
	case OP_PHISOURCE:
		append("%s <- %s", t, pseudo_text(insn->src1));
		break;
	case OP_SLICE:
		append("%s <- (%d) %s, %u", t, source_size(insn->source_type), pseudo_text(insn->src1),
		       insn->slice_start);
		break;
	case OP_SELECT:
	case OP_FMADD:
		append("%s <- %s, %s, %s", t, pseudo_text(insn->src1), pseudo_text(insn->src2),
		       pseudo_text(insn->src3));
		break;
	case OP_LOAD:
		append("%s <- %lld[%s]", t, (long long)insn->offset, pseudo_text(insn->src1));
		break;
	case OP_STORE:
		append("%s -> %lld[%s]", t, (long long)insn->offset, pseudo_text(insn->src1));
		break;
	case OP_PHI: {
		append("%s", t);
		const char *separator = " <-";
		for (pseudo_t p : insn->phi_list) {
			if (p == void_pseudo && !verbose)
				continue;
			append("%s %s", separator, pseudo_text(p));
			separator = ",";
		}
		break;
	}
	case OP_LABEL:
		append("%s <- %s", t, bb_label_text(insn->bb_true));
		break;
	case OP_SET:
		append("%s <- ", t);
		append_set_value(insn->value_expr);
		break;
	case OP_SETFVAL:
		append("%s <- ", t);
		append_long_double(insn->fvalue);
		break;
	case OP_CALL:
	case OP_CALL_INLINED:
		if (insn->target && insn->target != void_pseudo)
			append("%s <- ", t);
		append("%s", pseudo_text(insn->callee));
		for (pseudo_t arg : insn->call_args)
			append(", %s", pseudo_text(arg));
		break;
	case OP_DEAD:
		append("%s", t);
		break;
	case OP_ASM:
		append("\"%s\"", insn->asm_template ? insn->asm_template : "");
		if (insn->asm_rules) {
			asm_constraints_text(nullptr, "\n\t\tout: ", insn->asm_rules->outputs);
			asm_constraints_text(nullptr, "\n\t\tin: ", insn->asm_rules->inputs);
			asm_constraints_text(nullptr, "\n\t\tclobber: ", insn->asm_rules->clobbers);
		}
		break;
	case OP_CONTEXT:
		append("%s%d", insn->context_check ? "check: " : "", insn->context_increment);
		break;
	case OP_RANGE_CHECK:
		append("%s between %s..%s", pseudo_text(insn->src1), pseudo_text(insn->src2),
		       pseudo_text(insn->src3));
		break;
	default:
		if (insn->opcode >= OP_ADD && insn->opcode <= OP_SETNE)
			append("%s <- %s, %s", t, pseudo_text(insn->src1), pseudo_text(insn->src2));
		else if (insn->opcode >= OP_CONVERT_FIRST && insn->opcode <= OP_CONVERT_LAST)
			append("%s <- (%d) %s", t, source_size(insn->source_type), pseudo_text(insn->src1));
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
		append("%s\"%s\"", separator, c->constraint ? c->constraint : "");
		if (c->pseudo)
			append(" (%s)", pseudo_text(c->pseudo));
		if (c->name)
			append(" [%s]", show_ident(c->name));
		separator = ", ";
	}
	return line.text ? line.text + line.length : nullptr;
}

const char *insn_text(const instruction *insn)
{
	line.length = 0;
	reserve(0);
	line.text[0] = '\0';
	if (!insn->bb)
		append("# ");
	append("%s", opcode_names[insn->opcode]);
	if (insn->size)
		append(".%u", insn->size);
	if (line.length >= 11)
		append(" ");
	else
		append("%*s", int(12 - line.length), "");
	append_operands(insn);
	while (line.length && line.text[line.length - 1] == ' ')
		line.length--;
	line.text[line.length] = '\0';
	return line.text;
}

namespace {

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
	printf("%s:\n", bb_label_text(bb));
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
			printf("\t%s\n", insn_text(insn));
	}
	instruction *last = last_instruction(bb->insns);
	if (!last || !is_terminator_opcode(last->opcode))
		printf("\tEND\n");
}

void print_entrypoint_listing(const entrypoint *ep)
{
	printf("%s:\n", show_ident(ep->name->ident));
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
				printf("\t%s\n", insn_text(pu->insn));
		}
		printf("\n");
	}
	for (basic_block *bb : ep->blocks) {
		if (verbose < 2 && !bb->parents.head && !bb->children.head && !bb->insns.head)
			continue;
		print_bb_listing(bb);
		printf("\n");
	}
	printf("\n");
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
