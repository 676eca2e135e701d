// The linearizer on arm64 (LP64): what it leaves behind in the symbols,
// the reading of case values, the order of jump entries, and conversions
// between pointers and integers on a data model whose size_t is narrower
// than a pointer.
#include <string>
#include <vector>

#include "ir/ir.h"
#include "target_state.h"

namespace {

struct LinearizeTest : Arm64Test {
	uint64_t saved_pass_mask = 0;
	uint64_t saved_dump = 0;

	void SetUp() override
	{
		Arm64Test::SetUp();
		reset_diagnostics();
		new_file_scope();
		saved_pass_mask = fpass_mask;
		saved_dump = fdump_ir;
		fdump_ir = 0;
	}
	void TearDown() override
	{
		fpass_mask = saved_pass_mask;
		fdump_ir = saved_dump;
		Arm64Test::TearDown();
	}

	// Parses, checks and expands the text; returns its top-level symbols.
	static symbol_list compile(const char *text)
	{
		testing::internal::CaptureStderr();
		symbol_list list = parse_declarations(text);
		evaluate_symbol_list(list);
		for (symbol *sym : list)
			expand_symbol_definition(sym);
		testing::internal::GetCapturedStderr();
		return list;
	}

	static symbol *named(symbol_list list, const char *name)
	{
		for (symbol *sym : list)
			if (sym->ident && std::string(show_ident(sym->ident)) == name)
				return sym;
		return nullptr;
	}
};

// The symbol pseudo of `sym` among the entry point's symbol pseudos.
pseudo_t pseudo_of(entrypoint *ep, const symbol *sym)
{
	for (pseudo_t p : ep->symbol_pseudos)
		if (p->symbol == sym)
			return p;
	return nullptr;
}

// Every use of the pseudo is an instruction of the entry point.
bool used_only_in(pseudo_t p, entrypoint *ep)
{
	for (pseudo_user *pu : p->users)
		if (!pu->insn->bb || pu->insn->bb->owner != ep)
			return false;
	return true;
}

// A global used by two functions gets a pseudo of each; afterwards no
// symbol points at either, with the optimization loop allowed or not.
TEST_F(LinearizeTest, NoSymbolKeepsAPseudoOfAFinishedFunction)
{
	for (uint64_t mask : { ~uint64_t(0), ~uint64_t(PASS_OPTIM) }) {
		fpass_mask = mask;
		new_file_scope();
		symbol_list list = compile("int g;\n"
		                           "int first(int a) { int b = a; return g + b; }\n"
		                           "int second(void) { return g; }\n");
		symbol *g = named(list, "g");
		entrypoint *one = linearize_function(named(list, "first"));
		entrypoint *two = linearize_function(named(list, "second"));
		ASSERT_TRUE(one && two && g);
		EXPECT_EQ(g->pseudo, nullptr) << mask;
		for (symbol *sym : one->symbols)
			EXPECT_EQ(sym->pseudo, nullptr) << show_ident(sym->ident);
		pseudo_t in_one = pseudo_of(one, g), in_two = pseudo_of(two, g);
		ASSERT_TRUE(in_one && in_two);
		EXPECT_NE(in_one, in_two);
		EXPECT_TRUE(used_only_in(in_one, one));
		EXPECT_TRUE(used_only_in(in_two, two));
	}
}

// A body that is nothing but an asm statement skips the optimizer, and
// still leaves no symbol pointing at its pseudos.
TEST_F(LinearizeTest, AsmBodyReleasesItsSymbols)
{
	symbol_list list = compile("int g;\nvoid f(void) { __asm__(\"\" : : \"r\"(g)); }\n");
	symbol *f = named(list, "f");
	ASSERT_TRUE(f);
	statement *body = f->ctype.base_type->statement;
	statement *only = first_entry(body->statements);
	ASSERT_TRUE(only && only->type == STMT_ASM);
	f->ctype.base_type->statement = only;
	entrypoint *ep = linearize_function(f);
	ASSERT_TRUE(ep);
	EXPECT_EQ(ep->entry_insn, nullptr);
	EXPECT_EQ(named(list, "g")->pseudo, nullptr);
	EXPECT_NE(pseudo_of(ep, named(list, "g")), nullptr);
}

// A program that releases each function's IR gets back every record and
// list node of it: the run's lists are as they were before the function,
// and no label or symbol keeps a pointer into the IR. The next function uses
// the same global and constant, which a sanitizer build would catch if they
// were still those of the first.
TEST_F(LinearizeTest, ReleasedFunctionLeavesNothingBehind)
{
	symbol_list list = compile("int g;\n"
	                           "int first(int n) {\n"
	                           "  static void *where = &&done;\n"
	                           "  for (int i = 0; i < n; i++) { if (i == 3) continue; if (g > 7) break; g += 7; }\n"
	                           "  switch (n) { case 7: g = 7; break; default: goto done; }\n"
	                           "  goto *where;\n"
	                           "done:\n"
	                           "  return g + 7;\n"
	                           "}\n"
	                           "int second(int n) { return g + n + 7; }\n");
	symbol *g = named(list, "g"), *first = named(list, "first"), *second = named(list, "second");
	ASSERT_TRUE(g && first && second);
	release_ir_after_use = true;
	for (symbol *fn : { first, second }) {
		const allocator lists_before = ptr_list_allocator;
		entrypoint *ep = linearize_function(fn);
		ASSERT_TRUE(ep);
		EXPECT_EQ(fn->entrypoint, ep);
		EXPECT_NE(ptr_list_allocator.blobs, lists_before.blobs) << "the IR's lists are apart";
		std::vector<symbol *> labels;
		for (symbol *label : ep->labels) {
			EXPECT_NE(label->label_block, nullptr);
			labels.push_back(label);
		}
		bool done_listed = false;
		for (symbol *label : labels)
			done_listed |= label->ident && std::string(show_ident(label->ident)) == "done";
		EXPECT_EQ(done_listed, fn == first);
		release_function_ir(ep);
		EXPECT_EQ(fn->entrypoint, nullptr);
		EXPECT_EQ(g->pseudo, nullptr);
		for (symbol *label : labels)
			EXPECT_EQ(label->label_block, nullptr) << show_ident(label->ident);
		for (allocator *a : { &entrypoint_allocator, &basic_block_allocator, &instruction_allocator,
		                      &pseudo_allocator, &pseudo_user_allocator, &multijmp_allocator })
			EXPECT_EQ(a->blobs, nullptr) << a->name;
		EXPECT_EQ(ptr_list_allocator.blobs, lists_before.blobs);
		EXPECT_EQ(ptr_list_allocator.allocations, lists_before.allocations);
		EXPECT_EQ(ptr_list_allocator.total_bytes, lists_before.total_bytes);
		EXPECT_EQ(ptr_list_allocator.free_list, lists_before.free_list);
	}
	release_ir_after_use = false;

	// Without the setting the IR stays, and releasing it does nothing.
	entrypoint *kept = linearize_function(second);
	ASSERT_TRUE(kept);
	release_function_ir(kept);
	EXPECT_EQ(second->entrypoint, kept);
	EXPECT_NE(instruction_allocator.blobs, nullptr);
}

TEST_F(LinearizeTest, OnlyFunctionsWithBodiesLinearize)
{
	symbol_list list = compile("int object;\nextern int declared(int);\nint defined(void) { return 0; }\n");
	EXPECT_EQ(linearize_function(nullptr), nullptr);
	EXPECT_EQ(linearize_function(named(list, "object")), nullptr);
	EXPECT_EQ(linearize_function(named(list, "declared")), nullptr);
	symbol *defined = named(list, "defined");
	defined->flags |= SYMBOL_NOT_LINEARIZABLE;
	EXPECT_EQ(linearize_function(defined), nullptr);
	defined->flags &= ~SYMBOL_NOT_LINEARIZABLE;
	entrypoint *ep = linearize_function(defined);
	ASSERT_NE(ep, nullptr);
	EXPECT_EQ(defined->entrypoint, ep);
}

// The asm instruction of the body's first statement.
instruction *first_asm(entrypoint *ep)
{
	for (basic_block *bb : ep->blocks)
		for (instruction *insn : bb->insns)
			if (insn->opcode == OP_ASM)
				return insn;
	return nullptr;
}

// A "memory" clobber sets bit 0 and a memory output bit 1; clobbers never
// become rules, and a register output's register is defined by the asm.
TEST_F(LinearizeTest, AsmFlagsAndRules)
{
	struct row {
		const char *body;
		uint32_t flags;
		int inputs, outputs;
	} rows[] = {
		{ "__asm__(\"\" : : : \"memory\", \"cc\");", ASM_CLOBBERS_MEMORY, 0, 0 },
		{ "__asm__(\"\" : : : \"memory \");", 0, 0, 0 },
		{ "__asm__(\"\" : \"=m\"(*p));", ASM_MEMORY_OUTPUTS, 0, 1 },
		{ "__asm__(\"\" : \"=r\"(x) : \"r\"(x));", 0, 1, 1 },
		{ "__asm__(\"\" : \"+r\"(x), \"=r\"(*p));", 0, 1, 2 },
	};
	for (const row &r : rows) {
		new_file_scope();
		std::string text = std::string("void f(int x, int *p) { ") + r.body + " }\n";
		entrypoint *ep = linearize_function(named(compile(text.c_str()), "f"));
		ASSERT_TRUE(ep) << r.body;
		instruction *insn = first_asm(ep);
		ASSERT_TRUE(insn) << r.body;
		EXPECT_EQ(insn->asm_flags, r.flags) << r.body;
		EXPECT_EQ(ptr_list_size(insn->asm_rules->inputs), r.inputs) << r.body;
		EXPECT_EQ(ptr_list_size(insn->asm_rules->outputs), r.outputs) << r.body;
		EXPECT_TRUE(ptr_list_is_empty(insn->asm_rules->clobbers));
		EXPECT_EQ(insn->target, nullptr);
		for (asm_constraint *c : insn->asm_rules->outputs) {
			if (!c->is_memory) {
				EXPECT_EQ(c->pseudo->def, insn) << r.body;
			}
		}
	}
}

// Loads and stores of a volatile object carry the bit, also those of a
// volatile bit-field's container; others do not.
TEST_F(LinearizeTest, VolatileAccesses)
{
	symbol_list list = compile("volatile int v; int plain;\n"
	                           "struct { volatile unsigned b : 3; } s;\n"
	                           "void f(void) { v = 1; plain = v; s.b = 2; }\n");
	entrypoint *ep = linearize_function(named(list, "f"));
	ASSERT_TRUE(ep);
	int volatile_accesses = 0, plain_accesses = 0;
	for (basic_block *bb : ep->blocks) {
		for (instruction *insn : bb->insns) {
			if (insn->opcode != OP_LOAD && insn->opcode != OP_STORE)
				continue;
			pseudo_t address = insn->mem_address;
			bool is_plain = address->type == PSEUDO_SYM && address->symbol == named(list, "plain");
			EXPECT_EQ(insn->is_volatile & 1, is_plain ? 0u : 1u) << insn_text(insn);
			(is_plain ? plain_accesses : volatile_accesses)++;
		}
	}
	// v: a store and a load; s.b: the container's load and store.
	EXPECT_EQ(volatile_accesses, 4);
	EXPECT_EQ(plain_accesses, 1);
}

TEST_F(LinearizeTest, ValuesInTheirType)
{
	struct row {
		symbol *type;
		uint64_t bits;
		int64_t value;
	} rows[] = {
		{ &int_ctype, 0xfffffffb, -5 },
		{ &uint_ctype, 0xfffffffb, 4294967291 },
		{ &schar_ctype, 0x80, -128 },
		{ &uchar_ctype, 0x1ff, 255 },
		{ &int_ctype, 0x1fffffffb, -5 },
		{ &long_ctype, 5, 5 },
		{ &ulong_ctype, ~uint64_t(0), -1 },
		{ &sint128_ctype, 0x8000000000000000, INT64_MIN },
		{ nullptr, 0xfffffffb, 0xfffffffb },
	};
	for (const row &r : rows)
		EXPECT_EQ(value_in_type(r.type, r.bits), r.value) << r.bits;
}

TEST_F(LinearizeTest, JumpEntriesOrderByRangeWithTheDefaultLast)
{
	multijmp dflt = { nullptr, 1, 0 }, other_default = { nullptr, 5, -5 };
	multijmp minus = { nullptr, -5, 5 }, one = { nullptr, 1, 1 }, wider = { nullptr, 1, 3 };
	struct row {
		const multijmp *a, *b;
		int order;
	} rows[] = {
		{ &dflt, &one, 1 }, { &one, &dflt, -1 }, { &dflt, &other_default, 0 },
		{ &minus, &one, -1 }, { &one, &minus, 1 }, { &one, &wider, -1 },
		{ &wider, &one, 1 }, { &one, &one, 0 },
	};
	for (const row &r : rows)
		EXPECT_EQ(compare_jump_ranges(r.a, r.b), r.order) << r.a->begin << " " << r.b->begin;
}

// A function under construction with one open block.
struct open_function {
	entrypoint *ep;
	basic_block *bb;

	open_function()
	{
		ep = __alloc_entrypoint(0);
		bb = new_block(ep, position{});
		start_block(ep, bb);
	}
	pseudo_t argument()
	{
		pseudo_t p = __alloc_pseudo(0);
		p->type = PSEUDO_ARG;
		p->number = 1;
		return p;
	}
	std::vector<std::string> listing() const
	{
		std::vector<std::string> lines;
		for (instruction *insn : bb->insns) {
			std::string text = insn_text(insn);
			lines.push_back(text.substr(0, text.find(' ')));
		}
		return lines;
	}
};

// Where size_t is narrower than a pointer, a pointer reaches an integer of
// another size in one ptrtu to the pointer-sized integer and one resize,
// and an integer reaches a pointer the same way back.
TEST_F(LinearizeTest, PointerSizedStepWhereSizeTIsNarrower)
{
	size_t_ctype = &uint_ctype;
	struct row {
		symbol *from, *to;
		std::vector<std::string> opcodes;
	} rows[] = {
		{ &int_pointer_ctype, &short_ctype, { "ptrtu.64", "trunc.16" } },
		{ &int_pointer_ctype, &long_ctype, { "ptrtu.64" } },
		{ &int_ctype, &long_pointer_ctype, { "sext.64", "utptr.64" } },
		{ &ushort_ctype, &int_pointer_ctype, { "zext.64", "utptr.64" } },
	};
	for (const row &r : rows) {
		open_function f;
		testing::internal::CaptureStderr();
		pseudo_t result = emit_conversion(f.ep, f.argument(), r.from, r.to);
		testing::internal::GetCapturedStderr();
		EXPECT_NE(result, void_pseudo);
		EXPECT_EQ(f.listing(), r.opcodes) << show_typename(r.from) << " to " << show_typename(r.to);
	}
}

// The constant 0 becomes a pointer of another size in one utptr, without
// the warning that any other integer gets.
TEST_F(LinearizeTest, ZeroToPointerOfOtherSize)
{
	open_function f;
	testing::internal::CaptureStderr();
	emit_conversion(f.ep, intern_constant_pseudo(0), &int_ctype, &int_pointer_ctype);
	std::string quiet = testing::internal::GetCapturedStderr();
	EXPECT_EQ(quiet, "");
	EXPECT_EQ(f.listing(), std::vector<std::string>{ "utptr.64" });

	open_function g;
	testing::internal::CaptureStderr();
	emit_conversion(g.ep, intern_constant_pseudo(1), &int_ctype, &int_pointer_ctype);
	std::string warned = testing::internal::GetCapturedStderr();
	EXPECT_NE(warned.find("non size-preserving integer to pointer cast"), std::string::npos);
	EXPECT_EQ(g.listing(), (std::vector<std::string>{ "sext.64", "utptr.64" }));
}

} // namespace
