// The simplifier on branches, switches, indirect jumps, selects, phis,
// memory addresses and the other single-opcode rules; what a call reports;
// and long generated chains that must settle.
#include <functional>

#include "ir_simplify_support.h"

namespace {

// F is the plain builder: one block unless a count is given, with no switch, label or phi helpers.
typedef ir_function F;

// A constant pseudo for v, so the table rows below can write k(3) without naming a builder.
pseudo_t k(int64_t v) { return intern_constant_pseudo(v); }

// Block-building steps on top of the function builder.
struct flow : F {
	// Creates `blocks` empty blocks through the base builder; block indexes in every other helper
	// refer to these.
	explicit flow(int blocks) : F(blocks) {}

	// Builds an OP_SWITCH or OP_JMP_INDIRECT as the last instruction of block `from`. Each (begin,
	// end, to) entry becomes one multijmp with its own edge. The tests write a default entry as
	// begin > end, as in { 1, 0, 3 }. Only a switch gets a type, which is used to read the
	// condition; an indirect jump gets none.
	instruction *multi(int opcode, int from, pseudo_t cond, std::vector<std::tuple<int64_t, int64_t, int>> entries,
	                   symbol *switch_type = bits_type(32))
	{
		// Later instructions also go to block `from`.
		cur = from;
		instruction *insn = make_insn(opcode, opcode == OP_SWITCH ? switch_type : nullptr);
		add_operand_use(insn, &insn->cond, cond);
		for (auto [begin, end, to] : entries) {
			multijmp *jmp = __alloc_multijmp(0);
			jmp->begin = begin;
			jmp->end = end;
			// `to` must index an existing block; entries are not checked.
			jmp->target_block = b[size_t(to)];
			add_ptr_list(&insn->jump_list, jmp);
			// One edge per entry, so an entry repeating a target adds a second edge to it;
			// children() then counts both.
			add_edge(b[size_t(from)], b[size_t(to)]);
		}
		put(insn);
		return insn;
	}
	instruction *ret(int from, pseudo_t v = nullptr)
	{
		cur = from;
		instruction *insn = make_insn(OP_RET, bits_type(32));
		// A return without a value still gets an operand use, of void_pseudo.
		add_operand_use(insn, &insn->return_value, v ? v : void_pseudo);
		put(insn);
		return insn;
	}
	// Emits a 64-bit OP_LABEL in block `in` whose bb_true is `block`, and returns its target for
	// use as a jump address.
	pseudo_t label(int in, int block)
	{
		cur = in;
		instruction *insn = emit(OP_LABEL, 64);
		insn->bb_true = b[size_t(block)];
		return insn->target;
	}
	// A phi in block `at`, fed by (block, value) pairs; the phi sources go
	// before the feeding blocks' terminators.
	instruction *phi(int at, std::vector<std::pair<int, pseudo_t>> sources)
	{
		// The node is only made here; it goes into its block on the next line, and its slots are
		// filled in by the loop.
		instruction *node = make_phi_node(b[size_t(at)], bits_type(32), nullptr);
		node->size = 32;
		place_phi_node(b[size_t(at)], node);
		for (auto [from, v] : sources) {
			// A negative block stands for a path that brings no value: the slot holds void_pseudo
			// and no use is recorded.
			if (from < 0) {
				add_ptr_list(&node->phi_list, void_pseudo);
				continue;
			}
			instruction *src = make_phi_source(v, bits_type(32));
			src->bb = b[size_t(from)];
			src->phi_node = node;
			// The terminator is taken off and put back after the source, so the source runs before
			// the branch. This needs the feeding block's terminator to be built before phi() is
			// called; without one, the source is just appended.
			instruction *term = pop_last(&b[size_t(from)]->insns);
			add_ptr_list(&b[size_t(from)]->insns, src);
			if (term)
				add_ptr_list(&b[size_t(from)]->insns, term);
			// The slot's address in phi_list is what the use records, so removing the source can
			// clear exactly that slot.
			add_operand_use(node, add_ptr_list(&node->phi_list, src->target), src->target);
		}
		return node;
	}
	// The text of a terminator with blocks named by their index.
	std::string text(const instruction *insn) const
	{
		// Blocks outside this builder print as "?".
		auto name = [&](const basic_block *bb) {
			int i = block_index(b, bb);
			return i >= 0 ? "b" + std::to_string(i) : std::string("?");
		};
		switch (insn->opcode) {
		case OP_BR:
			return "br " + name(insn->bb_true);
		case OP_CBR:
			return "cbr " + tree(insn->cond) + ", " + name(insn->bb_true) + ", " + name(insn->bb_false);
		default:
			// Switches and indirect jumps print only their opcode and condition, not their
			// entries.
			return opcode_names[insn->opcode] + std::string(" ") + tree(insn->cond);
		}
	}
	// Counts edges, not distinct blocks, so duplicate edges count twice.
	int children(int i) const { return ptr_list_size(b[size_t(i)]->children); }
	int parents(int i) const { return ptr_list_size(b[size_t(i)]->parents); }
};

TEST(IrSimplifyBranch, ConditionalBranches)
{
	struct row {
		const char *what;
		std::function<pseudo_t(flow &)> cond;
		const char *expected;
		int children;   // of the branching block afterwards
	} rows[] = {
		{ "constant true", [](flow &) { return k(3); }, "br b1", 1 },
		{ "constant false", [](flow &) { return k(0); }, "br b2", 1 },
		{ "x = 0", [](flow &f) { return f.cmp(OP_SETEQ, 32, f.x, k(0)); }, "cbr x, b2, b1", 2 },
		{ "0 = x", [](flow &f) { return f.cmp(OP_SETEQ, 32, k(0), f.x); }, "cbr x, b2, b1", 2 },
		{ "x != 0", [](flow &f) { return f.cmp(OP_SETNE, 32, f.x, k(0)); }, "cbr x, b1, b2", 2 },
		{ "x != 1", [](flow &f) { return f.cmp(OP_SETNE, 32, f.x, k(1)); }, "cbr setne.32[32](x, $1), b1, b2", 2 },
		{ "select of zeros", [](flow &f) { return f.select(f.z, k(0), k(0)); }, "br b2", 1 },
		{ "select of non-zeros", [](flow &f) { return f.select(f.z, k(3), k(4)); }, "br b1", 1 },
		{ "select 0 or 1", [](flow &f) { return f.select(f.z, k(0), k(1)); }, "cbr z, b2, b1", 2 },
		{ "select 7 or 0", [](flow &f) { return f.select(f.z, k(7), k(0)); }, "cbr z, b1, b2", 2 },
		{ "select of values stays", [](flow &f) { return f.select(f.z, f.x, k(0)); },
		  "cbr select.32(z, x, $0), b1, b2", 2 },
		{ "zero extension", [](flow &f) { return f.conv(OP_ZEXT, 32, 8, f.b8); }, "cbr b8, b1, b2", 2 },
		{ "sign extension", [](flow &f) { return f.conv(OP_SEXT, 32, 8, f.b8); }, "cbr b8, b1, b2", 2 },
	};
	// Each row builds b0: cbr cond, b1, b2, with both arms returning, and sweeps to a fixed point.
	// Comparing with 0 inverts the branch: "x = 0" becomes cbr x, b2, b1. A constant, or a select
	// of two constants of the same truth, folds to br and drops the other edge, leaving one child.
	for (const row &r : rows) {
		flow f(3);
		// The condition is built first, in block 0, because cur starts at 0; the branch then
		// follows it.
		instruction *br = f.cbr(0, r.cond(f), 1, 2);
		f.ret(1);
		f.ret(2);
		f.run();
		EXPECT_EQ(f.text(br), r.expected) << r.what;
		EXPECT_EQ(f.children(0), r.children) << r.what;
	}

	// Both arms the same block.
	flow f(2);
	instruction *br = f.cbr(0, f.x, 1, 1);
	f.ret(1);
	// rerun_flags is global; it is cleared so that a direct call starts as the driver's sweep
	// does.
	rerun_flags = 0;
	EXPECT_NE(simplify_one_insn(br), 0);
	EXPECT_EQ(f.text(br), "br b1");
	EXPECT_EQ(f.children(0), 1);
	EXPECT_EQ(f.parents(1), 1);
}

TEST(IrSimplifyBranch, ConstantSwitches)
{
	typedef std::tuple<int64_t, int64_t, int> entry;
	// Entries hold case values of the switch's type: sign-extended in a
	// signed switch, zero-extended in an unsigned one. A constant is read
	// at the switch's width and signedness before it is looked up.
	symbol signed32 = {};
	// A signed 32-bit type, local to this test. bits_type(32) has no modifiers, and below it
	// serves as the unsigned case.
	signed32.bit_size = 32;
	signed32.ctype.modifiers = MOD_SIGNED;
	symbol *unsigned32 = bits_type(32);
	struct row {
		int64_t value;
		symbol *type;
		std::vector<entry> entries;
		const char *expected;
	} rows[] = {
		{ 5, &signed32, { { 1, 3, 1 }, { 5, 5, 2 }, { 1, 0, 3 } }, "br b2" },
		{ 2, &signed32, { { 1, 3, 1 }, { 5, 5, 2 }, { 1, 0, 3 } }, "br b1" },
		{ 9, &signed32, { { 1, 3, 1 }, { 5, 5, 2 }, { 1, 0, 3 } }, "br b3" },     // the default, listed last
		{ 5, &signed32, { { 1, 0, 3 }, { 5, 5, 2 } }, "br b3" },                  // a default listed first wins
		{ -2, &signed32, { { -3, -1, 1 }, { 1, 0, 3 } }, "br b1" },               // ranges are signed
		{ 0xfffffffe, &signed32, { { -3, -1, 1 }, { 1, 0, 3 } }, "br b1" },       // the 32 bits of -2
		{ 0xfffffffe, unsigned32, { { -3, -1, 1 }, { 1, 0, 3 } }, "br b3" },      // 4294967294, not -2
		{ 0xfffffffe, unsigned32, { { 0xfffffffe, 0xffffffff, 2 }, { 1, 0, 3 } }, "br b2" },
		{ 0x1fffffffe, &signed32, { { -2, -2, 2 }, { 1, 0, 3 } }, "br b2" },      // bits above the width
	};
	// Trace of the last rows: 0xfffffffe read as signed is -2, which lies in [-3, -1], giving b1.
	// Read unsigned it is 4294967294, which no negative range holds, so the default b3 is taken.
	// For 0x1fffffffe only the low 32 bits count, which again gives -2 and b2.
	for (const row &r : rows) {
		flow f(4);
		// A single call, not a run, must fold the switch to br and leave b0 with one child.
		instruction *sw = f.multi(OP_SWITCH, 0, k(r.value), r.entries, r.type);
		for (int i = 1; i < 4; i++)
			f.ret(i);
		rerun_flags = 0;
		EXPECT_NE(simplify_one_insn(sw), 0) << r.value;
		EXPECT_EQ(f.text(sw), r.expected) << r.value;
		EXPECT_EQ(f.children(0), 1) << r.value;
	}

	// No entry matches and there is no default: a warning on every call,
	// and the switch stays.
	int stream = test_file_stream("switch.c");
	// The switch is built while current_pos is 4:2. The warnings still show 4:2 after current_pos
	// is cleared, so the position comes from the instruction.
	current_pos = test_position(stream, 4, 2);
	flow f(3);
	instruction *sw = f.multi(OP_SWITCH, 0, k(7), { { 1, 1, 1 }, { 2, 2, 2 } });
	f.ret(1);
	f.ret(2);
	current_pos = position{};
	reset_diagnostics();
	testing::internal::CaptureStderr();
	// Two calls give two warnings: nothing marks the switch as already reported.
	EXPECT_EQ(simplify_one_insn(sw), 0);
	EXPECT_EQ(simplify_one_insn(sw), 0);
	EXPECT_EQ(testing::internal::GetCapturedStderr(),
	          "switch.c:4:2: warning: Impossible case statement\nswitch.c:4:2: warning: Impossible case statement\n");
	EXPECT_EQ(sw->opcode, OP_SWITCH);
	EXPECT_EQ(ptr_list_size(sw->jump_list), 2);
	EXPECT_EQ(f.children(0), 2);
}

TEST(IrSimplifyBranch, IndirectJumpThroughOneLabel)
{
	// b0 jumps through the address of b2 to one of b1, b2, b3; b1 has a
	// phi that b0 feeds.
	flow f(5);
	pseudo_t address = f.label(0, 2);
	// All three targets are listed as begin > end entries, the form these tests use for jump
	// targets.
	instruction *jmp = f.multi(OP_JMP_INDIRECT, 0, address, { { 1, 0, 1 }, { 1, 0, 2 }, { 1, 0, 3 } });
	// b4 also reaches b1, so b1 has two parents and its phi has a source from each.
	f.br(4, 1);
	instruction *phi = f.phi(1, { { 0, f.x }, { 4, f.y } });
	f.cur = 1;
	f.keep(phi->target);
	f.ret(1);
	f.ret(2);
	f.ret(3);
	instruction *label = address->def;
	rerun_flags = 0;
	// Folding the jump to its one known target reports both a further sweep and a change of the
	// control flow.
	EXPECT_EQ(simplify_one_insn(jmp), RERUN_SIMPLIFY | RERUN_CFG);
	EXPECT_EQ(f.text(jmp), "br b2");
	EXPECT_EQ(f.children(0), 1);
	EXPECT_EQ(f.parents(1), 1);
	// b3 was reached only from b0, so it loses its only parent.
	EXPECT_EQ(f.parents(3), 0);
	// The jump was the label's only user, so the label dies with it.
	EXPECT_FALSE(insn_is_live(label));
	// The phi source b0 gave b1 went with the edge.
	int sources = 0;
	// Only the source from b4 survives; b0's slot is now void_pseudo.
	for (pseudo_t p : phi->phi_list)
		if (p != void_pseudo)
			sources++;
	EXPECT_EQ(sources, 1);

	// A label that is none of the jump's targets changes nothing.
	flow g(4);
	pseudo_t elsewhere = g.label(0, 3);
	instruction *stays = g.multi(OP_JMP_INDIRECT, 0, elsewhere, { { 1, 0, 1 }, { 1, 0, 2 } });
	// The label names b3, which is not among the targets, so nothing is rewritten and 0 is
	// returned.
	EXPECT_EQ(simplify_one_insn(stays), 0);
	EXPECT_EQ(stays->opcode, OP_JMP_INDIRECT);
}

// The blocks of a phi's sources that are still live, by index.
std::vector<int> live_source_blocks(const flow &f, const instruction *phi)
{
	// Void slots and sources whose instruction has left its block are skipped; the order follows
	// phi_list.
	std::vector<int> v;
	for (pseudo_t p : phi->phi_list) {
		if (p == void_pseudo || !p->def->bb)
			continue;
		if (int i = block_index(f.b, p->def->bb); i >= 0)
			v.push_back(i);
	}
	return v;
}

TEST(IrSimplifyBranch, IndirectJumpThroughOneLabelDropsEachOtherEdgeOnce)
{
	// b0 jumps through the address of b2 to b1, b2, b3, b1 again and b4.
	// b1 has a phi with a source from b0 for each of its two edges and one
	// from b5; the phi of b2 keeps its source; the phi of b3 was made of a
	// load, whose sources stand for longer ways and stay; b4 is reached from
	// b6 before b0 and from b7 after it, and keeps their order.
	flow f(8);
	// b6 reaches b4 before b0's jump is built, so b6 comes first in b4's parents, ahead of b0 and
	// of b7 (built after).
	f.br(6, 4);
	pseudo_t address = f.label(0, 2);
	instruction *jmp =
		f.multi(OP_JMP_INDIRECT, 0, address, { { 1, 0, 1 }, { 1, 0, 2 }, { 1, 0, 3 }, { 1, 0, 1 }, { 1, 0, 4 } });
	f.br(7, 4);
	f.br(5, 1);
	// b1 is listed twice in the jump, so b0 feeds b1's phi once per edge, and b5 feeds it too.
	instruction *p1 = f.phi(1, { { 0, f.x }, { 0, f.y }, { 5, f.z } });
	instruction *p2 = f.phi(2, { { 0, f.x } });
	instruction *p3 = f.phi(3, { { 0, f.y } });
	// Marks p3 as made from a load. Its b0 source must stay live even though b3 loses its edge
	// from b0.
	p3->phi_used |= PHI_FROM_LOAD;
	instruction *p4 = f.phi(4, { { 6, f.x }, { 0, f.y }, { 7, f.z } });
	instruction *phis[] = { p1, p2, p3, p4 };
	for (int i = 1; i <= 4; i++) {
		f.cur = i;
		f.keep(phis[i - 1]->target);
		f.ret(i);
	}
	rerun_flags = 0;
	// After the fold, b0 keeps one edge to b2. Both edges to b1 go, along with the edges to b3 and
	// b4, while b6 and b7 stay in b4's parents in their order. p1 keeps only b5, p2 keeps b0 (the
	// surviving edge), p3 keeps b0 through its load mark, and p4 keeps b6 and b7.
	EXPECT_EQ(simplify_one_insn(jmp), RERUN_SIMPLIFY | RERUN_CFG);
	EXPECT_EQ(f.text(jmp), "br b2");
	using v = std::vector<int>;
	EXPECT_EQ(block_indexes(f.b, f.b[0]->children), v{ 2 });
	EXPECT_EQ(block_indexes(f.b, f.b[1]->parents), v{ 5 });
	EXPECT_EQ(block_indexes(f.b, f.b[2]->parents), v{ 0 });
	EXPECT_EQ(block_indexes(f.b, f.b[3]->parents), v{});
	EXPECT_EQ(block_indexes(f.b, f.b[4]->parents), (v{ 6, 7 }));
	EXPECT_EQ(live_source_blocks(f, p1), v{ 5 });
	EXPECT_EQ(live_source_blocks(f, p2), v{ 0 });
	EXPECT_EQ(live_source_blocks(f, p3), v{ 0 });
	EXPECT_EQ(live_source_blocks(f, p4), (v{ 6, 7 }));
	// The slots of the dropped sources hold nothing.
	EXPECT_EQ(entry_at(p1->phi_list, 0), void_pseudo);
	EXPECT_EQ(entry_at(p1->phi_list, 1), void_pseudo);
	EXPECT_EQ(entry_at(p4->phi_list, 1), void_pseudo);
}

TEST(IrSimplifyBranch, IndirectJumpThroughASelectOfLabels)
{
	flow f(4);
	pseudo_t l1 = f.label(0, 1), l3 = f.label(0, 3);
	// A 64-bit select between the addresses of b1 and b3.
	pseudo_t address = f.select(f.z, l1, l3, 64);
	instruction *jmp = f.multi(OP_JMP_INDIRECT, 0, address, { { 1, 0, 1 }, { 1, 0, 2 }, { 1, 0, 3 } });
	for (int i = 1; i < 4; i++)
		f.ret(i);
	rerun_flags = 0;
	// The jump becomes a conditional branch on the select's condition. It returns 1 and no CFG
	// flag, because every edge stays, including the one to b2.
	EXPECT_EQ(simplify_one_insn(jmp), 1);
	EXPECT_EQ(f.text(jmp), "cbr z, b1, b3");
	// The edges stay, the one to b2 included.
	EXPECT_EQ(f.children(0), 3);
	EXPECT_FALSE(insn_is_live(address->def));
}

TEST(IrSimplify, Selects)
{
	// Each row builds a select, keeps its value, and compares the swept result with the printed
	// tree.
	struct row {
		const char *what;
		std::function<pseudo_t(F &)> build;
		const char *expected;
	} rows[] = {
		{ "constant true", [](F &f) { return f.select(k(1), f.x, f.y); }, "x" },
		{ "constant false", [](F &f) { return f.select(k(0), f.x, f.y); }, "y" },
		{ "equal values", [](F &f) { return f.select(f.z, f.x, f.x); }, "x" },
		{ "1 or 0", [](F &f) { return f.select(f.z, k(1), k(0)); }, "setne.32[32](z, $0)" },
		{ "0 or 1", [](F &f) { return f.select(f.z, k(0), k(1)); }, "seteq.32[32](z, $0)" },
		{ "0 or c", [](F &f) { return f.select(f.z, k(0), f.z); }, "$0" },
		{ "c or 0", [](F &f) { return f.select(f.z, f.z, k(0)); }, "z" },
		{ "bit 2 to bit 4", [](F &f) { return f.select(f.op(OP_AND, f.x, k(4)), k(16), k(0)); },
		  "shl.32(and.32(x, $4), $2)" },
		{ "bit 4 to bit 2", [](F &f) { return f.select(f.op(OP_AND, f.x, k(16)), k(4), k(0)); },
		  "and.32(lsr.32(x, $2), $4)" },
		{ "bit 2 to bit 2", [](F &f) { return f.select(f.op(OP_AND, f.x, k(4)), k(4), k(0)); }, "and.32(x, $4)" },
		{ "two bits stay", [](F &f) { return f.select(f.op(OP_AND, f.x, k(6)), k(4), k(0)); },
		  "select.32(and.32(x, $6), $4, $0)" },
		{ "bit of a narrower and stays", [](F &f) { return f.select(f.op(OP_AND, 8, f.a8, k(4)), k(16), k(0)); },
		  "select.32(and.8(a8, $4), $16, $0)" },
		{ "bit of a select of k or 0", [](F &f) { return f.select(f.select(f.z, k(4), k(0)), k(16), k(0)); },
		  "shl.32(select.32(z, $4, $0), $2)" },
		// With any other false value the condition could be that value.
		{ "bit of a select of k or y stays", [](F &f) { return f.select(f.select(f.z, k(4), f.y), k(16), k(0)); },
		  "select.32(select.32(z, $4, y), $16, $0)" },
		{ "(a = b) ? a : b", [](F &f) { return f.select(f.cmp(OP_SETEQ, 32, f.x, f.y), f.x, f.y); }, "y" },
		{ "(a = b) ? b : a", [](F &f) { return f.select(f.cmp(OP_SETEQ, 32, f.x, f.y), f.y, f.x); }, "x" },
		{ "(a != b) ? a : b", [](F &f) { return f.select(f.cmp(OP_SETNE, 32, f.x, f.y), f.x, f.y); }, "x" },
		{ "(a != b) ? a : z stays", [](F &f) { return f.select(f.cmp(OP_SETNE, 32, f.x, f.y), f.x, f.z); },
		  "select.32(setne.32[32](x, y), x, z)" },
		{ "(x < y) ? y : z", [](F &f) { return f.select(f.cmp(OP_SETLT, 32, f.x, f.y), f.y, f.z); },
		  "select.32(setge.32[32](x, y), z, y)" },
		{ "(x <=u y) ? y : z", [](F &f) { return f.select(f.cmp(OP_SETBE, 32, f.x, f.y), f.y, f.z); },
		  "select.32(seta.32[32](x, y), z, y)" },
		{ "(x > 0) ? x : -x", [](F &f) { return f.select(f.cmp(OP_SETGT, 32, f.x, k(0)), f.x, f.op(OP_NEG, f.x)); },
		  "select.32(setge.32[32](x, $0), x, neg.32(x))" },
		{ "(y > 0) ? x : -x stays",
		  [](F &f) { return f.select(f.cmp(OP_SETGT, 32, f.y, k(0)), f.x, f.op(OP_NEG, f.x)); },
		  "select.32(setgt.32[32](y, $0), x, neg.32(x))" },
		{ "(z ? 0 : 5) ? x : y", [](F &f) { return f.select(f.select(f.z, k(0), k(5)), f.x, f.y); },
		  "select.32(z, y, x)" },
		{ "(z ? 3 : 5) ? x : y", [](F &f) { return f.select(f.select(f.z, k(3), k(5)), f.x, f.y); }, "x" },
		{ "(z ? 5 : 0) ? 5 : 0", [](F &f) { return f.select(f.select(f.z, k(5), k(0)), k(5), k(0)); },
		  "select.32(z, $5, $0)" },
		{ "(z ? 5 : 0) ? x : y", [](F &f) { return f.select(f.select(f.z, k(5), k(0)), f.x, f.y); },
		  "select.32(z, x, y)" },
		{ "(z ? 0 : 0) ? x : y", [](F &f) { return f.select(f.select(f.z, k(0), k(0)), f.x, f.y); }, "y" },
		{ "z ? (y + x) : y", [](F &f) { return f.select(f.z, f.op(OP_ADD, f.y, f.x), f.y); },
		  "add.32(select.32(z, x, $0), y)" },
		{ "z ? y : (y | x)", [](F &f) { return f.select(f.z, f.y, f.op(OP_OR, f.y, f.x)); },
		  "or.32(select.32(z, $0, x), y)" },
		{ "z ? (y ^ x) : x", [](F &f) { return f.select(f.z, f.op(OP_XOR, f.y, f.x), f.x); },
		  "xor.32(select.32(z, y, $0), x)" },
		{ "z ? (y * x) : y stays", [](F &f) { return f.select(f.z, f.op(OP_MUL, f.y, f.x), f.y); },
		  "select.32(z, mul.32(x, y), y)" },
	};
	// Worked rows: (x & 4) ? 16 : 0 becomes (x & 4) << 2, since 4 << 2 = 16. (x & 16) ? 4 : 0
	// becomes (x >> 2) & 4. (x < y) ? y : z is printed with the inverse comparison and the arms
	// swapped. (x > 0) ? x : -x may use >= because at x = 0 both arms give 0.
	for (const row &r : rows) {
		F f;
		instruction *store = f.keep(r.build(f));
		f.run();
		EXPECT_EQ(f.kept(store), r.expected) << r.what;
	}
}

TEST(IrSimplify, SelectOfTwoZeroConstantsIsLeftToTheInnerSelect)
{
	F f;
	instruction *inner = f.emit(OP_SELECT, 32, f.z, k(0), k(0));
	instruction *outer = f.emit(OP_SELECT, 32, inner->target, f.x, f.y);
	f.keep(outer->target);
	rerun_flags = 0;
	// The outer select is not changed even though its condition is a select of two zeros; that
	// fold belongs to the inner select's own call.
	EXPECT_EQ(simplify_one_insn(outer), 0);
	EXPECT_EQ(outer->src1, inner->target);
	EXPECT_EQ(f.tree(outer->target), "select.32(select.32(z, $0, $0), x, y)");
}

TEST(IrSimplify, SelectOverAnOperationNeedsTheConditionBeforeIt)
{
	// z ? (y + x) : y, with the condition computed after the addition.
	F f;
	pseudo_t sum = f.op(OP_ADD, f.y, f.x);
	pseudo_t cond = f.op(OP_MUL, f.z, f.z);
	instruction *store = f.keep(f.select(cond, sum, f.y));
	// The rewrite into add(select(z, x, 0), y) would need the condition before the addition. Here
	// the multiplication comes after it, so the select stays. Only the add's operands are
	// reordered.
	f.run();
	EXPECT_EQ(f.kept(store), "select.32(mul.32(z, z), add.32(x, y), y)");
}

TEST(IrSimplifyPhi, UniqueValues)
{
	// b0 branches to b1 and b2, which join in b3.
	struct row {
		const char *what;
		std::function<instruction *(flow &)> phi;
		const char *expected;
	} rows[] = {
		{ "one value twice", [](flow &f) { return f.phi(3, { { 1, f.x }, { 2, f.x } }); }, "x" },
		{ "a value and void", [](flow &f) { return f.phi(3, { { 1, f.x }, { -1, nullptr } }); }, "x" },
		{ "only void", [](flow &f) { return f.phi(3, { { -1, nullptr }, { -1, nullptr } }); }, "VOID" },
		{ "two values: if-converted", [](flow &f) { return f.phi(3, { { 1, f.x }, { 2, f.y } }); },
		  "select.32(z, x, y)" },
		{ "sources in the other order", [](flow &f) { return f.phi(3, { { 2, f.y }, { 1, f.x } }); },
		  "select.32(z, x, y)" },
		{ "constants", [](flow &f) { return f.phi(3, { { 1, k(1) }, { 2, k(0) } }); }, "setne.32[32](z, $0)" },
	};
	// Every row uses the same diamond: b0 branches on z to b1 and b2, which both go to b3. The phi
	// is built in b3, and its value is kept there. Two values become select(z, x, y) whatever the
	// order of the sources, and constants 1 and 0 reduce further to setne(z, 0).
	for (const row &r : rows) {
		flow f(4);
		f.cbr(0, f.z, 1, 2);
		f.br(1, 3);
		f.br(2, 3);
		instruction *phi = r.phi(f);
		f.cur = 3;
		instruction *store = f.keep(phi->target);
		f.ret(3);
		f.run();
		EXPECT_EQ(f.kept(store), r.expected) << r.what;
		// Whatever the result, the phi itself must be gone.
		EXPECT_FALSE(insn_is_live(phi)) << r.what;
	}

	// A loop phi fed only by itself and by a path without a value gives void.
	flow g(3);
	g.br(0, 1);
	// b1 is entered from b0 without a value, so the phi's first slot is void.
	instruction *loop = g.phi(1, { { -1, nullptr } });
	instruction *self = make_phi_source(loop->target, bits_type(32));
	self->bb = g.b[1];
	self->phi_node = loop;
	// The self-source is appended before b1's cbr is built, so it precedes the terminator as phi()
	// would arrange it.
	add_ptr_list(&g.b[1]->insns, self);
	add_operand_use(loop, add_ptr_list(&loop->phi_list, self->target), self->target);
	g.cbr(1, g.z, 1, 2);
	g.cur = 2;
	instruction *store = g.keep(loop->target);
	g.ret(2);
	// Void and the phi's own value are both ignored, which leaves void as the only value, even
	// before any sweep.
	EXPECT_EQ(unique_phi_value(loop), void_pseudo);
	g.run();
	EXPECT_EQ(g.kept(store), "VOID");
	// The self-source dies with the phi it fed.
	EXPECT_FALSE(insn_is_live(self));
}

TEST(IrSimplifyPhi, IfConversionShapes)
{
	// The triangle b0 -> b1 -> b2, b0 -> b2: the source from b0 is decided
	// by b0 itself.
	flow tri(3);
	tri.cbr(0, tri.z, 1, 2);
	tri.br(1, 2);
	// b0 feeds b2 directly when z is false, and b1 feeds it when z is true. This gives select(z,
	// x, y).
	instruction *phi = tri.phi(2, { { 1, tri.x }, { 0, tri.y } });
	tri.cur = 2;
	instruction *store = tri.keep(phi->target);
	tri.ret(2);
	tri.run();
	EXPECT_EQ(tri.kept(store), "select.32(z, x, y)");

	// A value computed in an arm is not available in the deciding block.
	flow arm(4);
	// The multiplication goes into b1, one arm, so it does not exist in b0 where a select would be
	// placed, and the phi must stay.
	arm.cur = 1;
	pseudo_t computed = arm.op(OP_MUL, arm.x, arm.y);
	arm.cbr(0, arm.z, 1, 2);
	arm.br(1, 3);
	arm.br(2, 3);
	instruction *kept_phi = arm.phi(3, { { 1, computed }, { 2, arm.y } });
	arm.cur = 3;
	arm.keep(kept_phi->target);
	arm.ret(3);
	arm.run();
	EXPECT_TRUE(insn_is_live(kept_phi));

	// Three sources, or a third parent: no if-conversion.
	flow three(5);
	// A switch to three blocks that all meet in b4; a select can only pick between two.
	three.multi(OP_SWITCH, 0, three.z, { { 1, 1, 1 }, { 2, 2, 2 }, { 1, 0, 3 } });
	three.br(1, 4);
	three.br(2, 4);
	three.br(3, 4);
	instruction *three_phi = three.phi(4, { { 1, three.x }, { 2, three.y }, { 3, three.z } });
	three.cur = 4;
	three.keep(three_phi->target);
	three.ret(4);
	three.run();
	EXPECT_TRUE(insn_is_live(three_phi));

	flow parents(5);
	parents.multi(OP_SWITCH, 0, parents.z, { { 1, 1, 1 }, { 2, 2, 2 }, { 1, 0, 3 } });
	parents.br(1, 4);
	parents.br(2, 4);
	parents.br(3, 4);
	// Only two sources, but b4 still has three parents, so the phi is not converted.
	instruction *two_of_three = parents.phi(4, { { 1, parents.x }, { 2, parents.y } });
	parents.cur = 4;
	parents.keep(two_of_three->target);
	parents.ret(4);
	parents.run();
	EXPECT_TRUE(insn_is_live(two_of_three));
}

TEST(IrSimplifyPhi, LongPhiChainsNeedNoDeepRecursion)
{
	// Each phi has the value v and the next phi as sources; the last only v.
	const int n = 50000;
	// With `same`, every phi sees only x and the other phis of the chain, so x is the answer.
	// Otherwise the last phi also brings y, and there is no unique value.
	for (bool same : { true, false }) {
		F f;
		std::vector<instruction *> phis(n);
		// The nodes are never placed in a block; unique_phi_value works on phi_list alone.
		for (int i = 0; i < n; i++)
			phis[size_t(i)] = make_phi_node(f.b[0], bits_type(32), nullptr);
		auto source = [&](instruction *phi, pseudo_t v) {
			instruction *src = make_phi_source(v, bits_type(32));
			src->bb = f.b[0];
			src->phi_node = phi;
			add_operand_use(phi, add_ptr_list(&phi->phi_list, src->target), src->target);
		};
		for (int i = 0; i < n; i++) {
			source(phis[size_t(i)], f.x);
			if (i + 1 < n)
				source(phis[size_t(i)], phis[size_t(i) + 1]->target);
		}
		if (!same)
			source(phis[size_t(n) - 1], f.y);
		// A walk that recursed once per phi would need 50000 frames here.
		EXPECT_EQ(unique_phi_value(phis[0]), same ? f.x : nullptr);
	}
}

TEST(IrSimplify, LoadAndStoreAddresses)
{
	// Two constant displacements in one call.
	F f;
	pseudo_t inner = f.op(OP_ADD, 64, f.w64, k(8));
	pseudo_t outer = f.op(OP_ADD, 64, inner, k(8));
	instruction *load = f.emit(OP_LOAD, 32, outer);
	f.keep(load->target);
	rerun_flags = 0;
	// Both +8 displacements fold into the load in one call: the address becomes w64 and the offset
	// 16.
	EXPECT_EQ(simplify_one_insn(load), 1);
	EXPECT_EQ(load->src1, f.w64);
	EXPECT_EQ(load->offset, 16);
	// Once the load no longer uses the outer add, the inner add loses its last use too.
	EXPECT_FALSE(insn_is_live(inner->def));

	// A store through a symbol's address, plus a displacement.
	F g;
	pseudo_t global = g.global("g");
	// The displacement is added to the symbol's address, so the store can name the symbol directly
	// with offset 4.
	pseudo_t address = g.op(OP_ADD, 64, g.conv(OP_SYMADDR, 64, 0, global), k(4));
	instruction *store = g.emit(OP_STORE, 32, address);
	add_operand_use(store, &store->target, g.x);
	EXPECT_EQ(simplify_one_insn(store), 1);
	EXPECT_EQ(store->src1, global);
	EXPECT_EQ(store->offset, 4);

	// Addresses that run in a circle (only in code that never runs) end
	// the walk.
	F c;
	instruction *a = c.emit(OP_ADD, 64, c.w64, k(4));
	instruction *b = c.emit(OP_ADD, 64, a->target, k(4));
	// a now adds 4 to b, and b adds 4 to a, a cycle only possible in code that never runs.
	replace_operand(a, &a->src1, b->target);
	pseudo_t start = c.op(OP_ADD, 64, a->target, k(8));
	instruction *circle = c.emit(OP_LOAD, 32, start);
	c.keep(circle->target);
	// The walk through the cycle has to stop and return, while still reporting the change it made.
	EXPECT_EQ(simplify_one_insn(circle), 1);
}

TEST(IrSimplify, SelfReferentialAddress)
{
	int stream = test_file_stream("crazy.c");
	for (bool cfg_pending : { false, true }) {
		current_pos = test_position(stream, 7, 3);
		F f;
		instruction *add = f.emit(OP_ADD, 64, f.w64, k(4));
		// The add now uses its own result as its first operand.
		replace_operand(add, &add->src1, add->target);
		instruction *load = f.emit(OP_LOAD, 32, add->target);
		f.keep(load->target);
		current_pos = position{};
		reset_diagnostics();
		// Case by case: with a CFG rerun already pending, the call stays silent and leaves the
		// address alone. Without one, it warns once, replaces the address with void_pseudo, and a
		// second call then finds nothing to do.
		rerun_flags = cfg_pending ? uint32_t(RERUN_CFG) : 0u;
		testing::internal::CaptureStderr();
		EXPECT_EQ(simplify_one_insn(load), 0);
		std::string messages = testing::internal::GetCapturedStderr();
		if (cfg_pending) {
			EXPECT_EQ(messages, "");
			EXPECT_EQ(load->src1, add->target);
		} else {
			EXPECT_EQ(messages, "crazy.c:7:3: warning: crazy programmer\n");
			EXPECT_EQ(load->src1, void_pseudo);
			EXPECT_EQ(simplify_one_insn(load), 0);
		}
	}
}

TEST(IrSimplify, SelfComparisonWarnings)
{
	int stream = test_file_stream("self.c");
	struct row {
		int opcode;
		const char *expected;
	} rows[] = {
		{ OP_SETEQ, "self.c:2:5: warning: self-comparison always evaluates to true\n" },
		{ OP_SETAE, "self.c:2:5: warning: self-comparison always evaluates to true\n" },
		{ OP_SETNE, "self.c:2:5: warning: self-comparison always evaluates to false\n" },
		{ OP_SETB, "self.c:2:5: warning: self-comparison always evaluates to false\n" },
	};
	// Each comparison of x with itself folds in both passes. The warning appears only while
	// Wtautological_compare is set: SETEQ and SETAE are always true, SETNE and SETB always false.
	for (int option : { 0, 1 }) {
		for (const row &r : rows) {
			current_pos = test_position(stream, 2, 5);
			F f;
			instruction *cmp = f.emit(r.opcode, 32, f.x, f.x);
			// emit sets no operand type; comparisons read it for their width.
			cmp->operand_type = bits_type(32);
			f.keep(cmp->target);
			current_pos = position{};
			reset_diagnostics();
			Wtautological_compare = option;
			testing::internal::CaptureStderr();
			EXPECT_NE(simplify_one_insn(cmp), 0);
			EXPECT_EQ(testing::internal::GetCapturedStderr(), option ? r.expected : "") << opcode_names[r.opcode];
			// The option is global, so it is reset before the next row.
			Wtautological_compare = 0;
			EXPECT_FALSE(insn_is_live(cmp));
		}
	}
}

TEST(IrSimplify, LabelAddressesAndRangeChecks)
{
	for (bool placed : { true, false }) {
		F f(2);
		symbol *label = __alloc_symbol(0);
		label->type = SYM_LABEL;
		label->label_block = placed ? f.b[1] : nullptr;
		expression *expr = __alloc_expression(0);
		expr->type = EXPR_LABEL_ADDR;
		expr->label_symbol = label;
		instruction *set = f.emit(OP_SET, 64);
		set->value_expr = expr;
		f.keep(set->target, 64);
		// A label address whose label has a block becomes OP_LABEL on that block. Without a block,
		// the set stays and the call reports 0.
		EXPECT_EQ(simplify_one_insn(set), placed ? 1 : 0);
		EXPECT_EQ(set->opcode, placed ? OP_LABEL : OP_SET);
		if (placed) {
			EXPECT_EQ(set->bb_true, f.b[1]);
		}
	}

	struct row {
		int64_t value, low, high;
		bool killed;
	} rows[] = {
		{ 5, 1, 10, true }, { 1, 1, 10, true }, { 10, 1, 10, true }, { 11, 1, 10, false },
		{ -1, -3, -1, true }, { -4, -3, -1, false },
	};
	// A check with all-constant operands is removed when low <= value <= high, ends included and
	// compared as signed: -1 passes [-3, -1], -4 and 11 do not.
	for (const row &r : rows) {
		F f;
		instruction *check = f.emit(OP_RANGE_CHECK, 0, k(r.value), k(r.low), k(r.high));
		EXPECT_EQ(simplify_one_insn(check), r.killed ? 1 : 0) << r.value;
		EXPECT_EQ(insn_is_live(check), !r.killed) << r.value;
	}
	F f;
	instruction *check = f.emit(OP_RANGE_CHECK, 0, f.x, k(1), k(10));
	// A value that is not constant keeps the check.
	EXPECT_EQ(simplify_one_insn(check), 0);
}

// Instructions that no rule changes report no change: the driver's sweep
// repeats only while something changed.
TEST(IrSimplify, NothingChangedReportsZero)
{
	struct row {
		const char *what;
		std::function<instruction *(F &)> build;
	} rows[] = {
		{ "7 - x", [](F &f) { return f.emit(OP_SUB, 32, k(7), f.x); } },
		{ "7 - (x * y)", [](F &f) { return f.emit(OP_SUB, 32, k(7), f.op(OP_MUL, f.x, f.y)); } },
		{ "(x + y) - z", [](F &f) { return f.emit(OP_SUB, 32, f.op(OP_ADD, f.x, f.y), f.z); } },
		{ "x - (y + z)", [](F &f) { return f.emit(OP_SUB, 32, f.x, f.op(OP_ADD, f.y, f.z)); } },
		{ "x + 5", [](F &f) { return f.emit(OP_ADD, 32, f.x, k(5)); } },
		{ "(x * 3) + 5", [](F &f) { return f.emit(OP_ADD, 32, f.op(OP_MUL, f.x, k(3)), k(5)); } },
		{ "x / y", [](F &f) { return f.emit(OP_DIVS, 32, f.x, f.y); } },
		{ "x lsr 3", [](F &f) { return f.emit(OP_LSR, 32, f.x, k(3)); } },
		{ "x < y", [](F &f) { return f.emit(OP_SETLT, 32, f.x, f.y); } },
		{ "zext x", [](F &f) { return f.emit(OP_ZEXT, 32, f.b8); } },
		{ "select", [](F &f) { return f.emit(OP_SELECT, 32, f.z, f.x, f.y); } },
		{ "not x", [](F &f) { return f.emit(OP_NOT, 32, f.x); } },
		{ "x and 0xf0", [](F &f) { return f.emit(OP_AND, 32, f.x, k(0xf0)); } },
		{ "fadd", [](F &f) { return f.emit(OP_FADD, 32, f.x, f.y); } },
	};
	for (const row &r : rows) {
		F f;
		instruction *insn = r.build(f);
		// emit sets neither type, and the comparison and the extension need them, as they do for
		// the printer.
		if (insn->opcode == OP_SETLT)
			insn->operand_type = bits_type(32);
		if (insn->opcode == OP_ZEXT)
			insn->source_type = bits_type(8);
		f.keep(insn->target);
		std::string before = f.tree(insn->target);
		rerun_flags = 0;
		EXPECT_EQ(simplify_one_insn(insn), 0) << r.what;
		// Besides returning 0, the call must leave rerun_flags clear, or run() would sweep again.
		EXPECT_EQ(rerun_flags, 0u) << r.what;
		EXPECT_EQ(f.tree(insn->target), before) << r.what;
	}

	// The canonical order asks for another sweep but is not a rewrite.
	F f;
	instruction *add = f.emit(OP_ADD, 32, k(5), f.x);
	f.keep(add->target);
	rerun_flags = 0;
	// 5 + x is put in the order x + 5, which requests another sweep but returns 0.
	EXPECT_EQ(simplify_one_insn(add), 0);
	EXPECT_EQ(rerun_flags, uint32_t(RERUN_SIMPLIFY));
	EXPECT_EQ(f.tree(add->target), "add.32(x, $5)");

	// An unused result dies before anything else is tried.
	F g;
	instruction *unused = g.emit(OP_ADD, 32, k(3), k(4));
	rerun_flags = 0;
	EXPECT_NE(simplify_one_insn(unused), 0);
	EXPECT_FALSE(insn_is_live(unused));
	// Killing the add clears its operands to void_pseudo.
	EXPECT_EQ(unused->src1, void_pseudo);
}

// Generated chains that the sweeps must bring to an end.
TEST(IrSimplify, LongChainsSettle)
{
	const int n = 5000;
	{
		// x + 1 - 2 + 3 - 4 ...
		F f;
		pseudo_t v = f.x;
		// The total is kept in 32 unsigned bits so that it wraps as the 32-bit adds do. For
		// example, +1 - 2 + 3 - 4 gives -2; for n = 5000 the 2500 pairs give -2500.
		uint32_t sum = 0;
		for (int i = 1; i <= n; i++) {
			v = f.op(i % 2 ? OP_ADD : OP_SUB, v, k(i));
			sum += i % 2 ? uint32_t(i) : 0u - uint32_t(i);
		}
		instruction *store = f.keep(v);
		// However long the chain, it must fold in at most 10 sweeps.
		EXPECT_LE(f.run(), 10);
		EXPECT_EQ(f.kept(store), "add.32(x, " + std::string(pseudo_text(k(sum))) + ")");
	}
	{
		// (7 - x) + 1 - 2 + 3 ...
		F f;
		pseudo_t v = f.op(OP_SUB, k(7), f.x);
		// The chain starts at the 7 of 7 - x, since every constant added later folds into that 7.
		uint32_t sum = 7;
		for (int i = 1; i <= n; i++) {
			v = f.op(i % 2 ? OP_ADD : OP_SUB, v, k(i));
			sum += i % 2 ? uint32_t(i) : 0u - uint32_t(i);
		}
		instruction *store = f.keep(v);
		EXPECT_LE(f.run(), 10);
		EXPECT_EQ(f.kept(store), "sub.32(" + std::string(pseudo_text(k(sum))) + ", x)");
	}
	{
		// x + x + ... + x: nothing to do, in one sweep.
		F f;
		pseudo_t v = f.x;
		for (int i = 0; i < n; i++)
			v = f.op(OP_ADD, v, f.x);
		instruction *store = f.keep(v);
		// Nothing folds, so the first sweep changes nothing and the chain stays a chain of adds.
		EXPECT_EQ(f.run(), 1);
		EXPECT_EQ(store->target, v);
		EXPECT_EQ(v->def->opcode, OP_ADD);
	}
	{
		// not not neg neg not not ... x
		F f;
		pseudo_t v = f.x;
		for (int i = 0; i < n; i++)
			v = f.op((i / 2) % 2 ? OP_NEG : OP_NOT, v);
		instruction *store = f.keep(v);
		EXPECT_LE(f.run(), 10);
		EXPECT_EQ(f.kept(store), "x");
	}
	{
		// Nested selects of constants under a chain of comparisons with 0.
		F f;
		pseudo_t v = f.z;
		for (int i = 0; i < n; i++)
			v = i % 2 ? f.cmp(OP_SETNE, 32, v, k(0)) : f.select(v, k(1), k(0));
		instruction *store = f.keep(v);
		EXPECT_LE(f.run(), 10);
		EXPECT_EQ(f.kept(store), "setne.32[32](z, $0)");
	}
}

} // namespace
