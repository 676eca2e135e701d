// unssa-listing: prints every function of its source files converted out
// of SSA form, as labelled code in an assembler-like layout, and a short
// note for every other top-level symbol; -fmem-report ends with the
// allocation statistics.
#include <cstdio>

#include "driver/driver.h"

static void print_symbol_note(const symbol *sym)
{
	const symbol *base = sym->ctype.base_type;
	printf("symbol %s:\n", show_ident(sym->ident));
	printf("\ttype = %d\n", base ? int(base->type) : int(SYM_UNINITIALIZED));
	printf("\tmodif= %lx\n", (unsigned long)sym->ctype.modifiers);
}

static void print_block(const basic_block *bb)
{
	fputs(bb_label_text(bb), stdout);
	putchar('\n');
	for (instruction *insn : bb->insns) {
		if (!insn->bb)
			continue;
		putchar('\t');
		fputs(insn_text(insn), stdout);
		putchar('\n');
	}
	putchar('\n');
}

static void print_unssa_list(symbol_list list)
{
	for (symbol *sym : list) {
		expand_symbol_definition(sym);
		entrypoint *ep = linearize_function(sym);
		if (!(fdump_ir & PASS_FINAL)) {
			release_function_ir(ep);
			continue;
		}
		if (!ep) {
			print_symbol_note(sym);
			continue;
		}
		// Marks the blocks printed for this function.
		uint64_t stamp = ++visit_stamp;
		const char *name = show_ident(sym->ident);
		if (sym->ctype.modifiers & MOD_STATIC)
			printf("\n\n%s:\n", name);
		else
			printf("\n\n.globl %s\n%s:\n", name, name);
		unssa(ep);
		for (basic_block *bb : ep->blocks) {
			if (bb->stamp == stamp)
				continue;
			bb->stamp = stamp;
			print_block(bb);
		}
		release_function_ir(ep);
	}
}

static int list_unssa(int argc, char **argv)
{
	string_list files{};
	symbol_list included = corvel_initialize(argc, argv, &files);
	// The report counts every record the run made, so it keeps them all.
	release_ir_after_use = !fmem_report;
	print_unssa_list(included);
	for (char *name : files)
		print_unssa_list(corvel(name));
	report_allocation_stats();
	return 0;
}

// Trees of long chains are walked recursively: the work runs on a large stack.
int main(int argc, char **argv)
{
	return run_with_large_stack([&] { return list_unssa(argc, argv); });
}
