// The representation's construction helpers, printers and use tracking, on
// small hand-built functions.
#include <string>
#include <vector>

#include "ir/ir.h"
#include "test_support.h"

namespace {

// From the symbol allocator like every symbol: a type that only a list node
// refers to is then no leak to the leak checker, which does not look into
// the allocator's mappings.
symbol *sized_type(int bits)
{
	symbol *type = __alloc_symbol(0);
	// The width set here is what the printers show after the opcode: 32 gives the ".32" in
	// "add.32", as the IrPrint tests expect.
	type->bit_size = bits;
	return type;
}

// Built once when the file's statics are initialised and shared by every test below; no test frees
// them.
symbol *const int32 = sized_type(32);
symbol *const int64 = sized_type(64);

// Each builder owns a new entrypoint whose entry block is started in the constructor, so emit
// always has an active block to append to.
struct function_builder {
	entrypoint *ep;
	basic_block *entry;

	function_builder()
	{
		ep = __alloc_entrypoint(0);
		entry = new_block(ep, position{});
		start_block(ep, entry);
	}
	// An operand is wired, with its use recorded, only when it is non-null; a target is allocated
	// only when has_target allows it, so a terminator such as OP_RET gets none.
	instruction *emit(int opcode, symbol *type, pseudo_t a = nullptr, pseudo_t b = nullptr)
	{
		instruction *insn = make_insn(opcode, type);
		if (a)
			add_operand_use(insn, &insn->src1, a);
		if (b)
			add_operand_use(insn, &insn->src2, b);
		if (has_target(insn))
			insn->target = alloc_pseudo(insn);
		append_insn(ep, insn);
		return insn;
	}
	// Each call allocates its own pseudo; nothing here ties two calls with the same number
	// together, so a test that counts users must keep the pointer it got.
	pseudo_t arg(int number)
	{
		pseudo_t p = __alloc_pseudo(0);
		p->type = PSEUDO_ARG;
		p->number = number;
		return p;
	}
};

// Counts entries in the pseudo's user list; constants keep none, as RetargetMovesUsersAndKills
// checks.
int users_of(pseudo_t p) { return ptr_list_size(p->users); }

TEST(IrConstants, InternedOncePerValueAcrossFunctions)
{
	pseudo_t a = intern_constant_pseudo(7);
	function_builder f;
	EXPECT_EQ(a, intern_constant_pseudo(7));
	// Zero, 64 and -64 must be three distinct interned pseudos, so the sign of a value is part of
	// its key.
	pseudo_t zero = intern_constant_pseudo(0);
	pseudo_t sixty_four = intern_constant_pseudo(64);
	pseudo_t minus = intern_constant_pseudo(-64);
	EXPECT_NE(zero, sixty_four);
	EXPECT_NE(sixty_four, minus);
	EXPECT_EQ(minus->value, -64);
	EXPECT_EQ(minus->type, PSEUDO_VAL);
}

TEST(IrBuild, NumbersGrowAcrossFunctions)
{
	function_builder first;
	instruction *a = first.emit(OP_ADD, int32, intern_constant_pseudo(1), intern_constant_pseudo(2));
	function_builder second;
	instruction *b = second.emit(OP_ADD, int32, intern_constant_pseudo(1), intern_constant_pseudo(2));
	// Numbers come from counters that a new function does not reset, so the second builder's value
	// is numbered above the first's and not 1 again.
	EXPECT_GT(b->target->number, a->target->number);
	EXPECT_GT(second.entry->number, first.entry->number);
	EXPECT_NE(b->target->number, 1);
}

TEST(IrBuild, NullBlockPhiSourceTakesNoNumber)
{
	function_builder f;
	pseudo_t first = append_phi_source(f.entry, intern_constant_pseudo(1), int32);
	// With a null block no source is made and void_pseudo comes back without using up a number, so
	// next is exactly first + 1.
	EXPECT_EQ(append_phi_source(nullptr, intern_constant_pseudo(1), int32), void_pseudo);
	pseudo_t next = append_phi_source(f.entry, intern_constant_pseudo(1), int32);
	EXPECT_EQ(next->number, first->number + 1);
}

TEST(IrBuild, PhiNodesStayAtTheHeadInPlacementOrder)
{
	function_builder f;
	instruction *p1 = make_phi_node(f.entry, int32, nullptr);
	instruction *p2 = make_phi_node(f.entry, int32, nullptr);
	place_phi_node(f.entry, p1);
	place_phi_node(f.entry, p2);
	instruction *add = f.emit(OP_ADD, int32, p1->target, p2->target);
	// p3 is placed after add was emitted, yet it must land after p1 and p2 and before add, at
	// index 2.
	instruction *p3 = make_phi_node(f.entry, int32, nullptr);
	place_phi_node(f.entry, p3);
	EXPECT_EQ(entry_at(f.entry->insns, 0), p1);
	EXPECT_EQ(entry_at(f.entry->insns, 1), p2);
	EXPECT_EQ(entry_at(f.entry->insns, 2), p3);
	EXPECT_EQ(entry_at(f.entry->insns, 3), add);

	// A full list node is split and the phi still lands before the first
	// other instruction.
	function_builder g;
	// PTR_LIST_NODE_SLOTS phis fill one list node exactly, so placing the late phi has to split
	// it; it must still end up at index PTR_LIST_NODE_SLOTS, right before last_add.
	instruction *phis[PTR_LIST_NODE_SLOTS];
	for (auto &phi : phis) {
		phi = make_phi_node(g.entry, int32, nullptr);
		place_phi_node(g.entry, phi);
	}
	instruction *last_add = g.emit(OP_ADD, int32, intern_constant_pseudo(1), intern_constant_pseudo(1));
	instruction *late = make_phi_node(g.entry, int32, nullptr);
	place_phi_node(g.entry, late);
	EXPECT_EQ(entry_at(g.entry->insns, PTR_LIST_NODE_SLOTS), late);
	EXPECT_EQ(last_entry(g.entry->insns), last_add);
}

TEST(IrBuild, StartBlockBranchesOnlyFromAnOpenBlock)
{
	struct row {
		int last_opcode;   // 0: leave the active block empty
		bool branch_added;
	} rows[] = {
		{ 0, true }, { OP_ADD, true }, { OP_RET, false }, { OP_BR, false }, { OP_SWITCH, false },
	};
	for (const row &r : rows) {
		function_builder f;
		if (r.last_opcode)
			f.emit(r.last_opcode, r.last_opcode == OP_ADD ? int32 : nullptr);
		int before = ptr_list_size(f.entry->insns);
		basic_block *next = new_block(f.ep, position{});
		start_block(f.ep, next);
		EXPECT_EQ(ptr_list_size(f.entry->insns) - before, r.branch_added ? 1 : 0) << r.last_opcode;
		EXPECT_EQ(ptr_list_size(next->parents), r.branch_added ? 1 : 0);
		EXPECT_EQ(f.ep->active_block, next);
	}
}

TEST(IrPrint, InstructionColumnsAndConstants)
{
	function_builder f;
	pseudo_t a = f.arg(1), b = f.arg(2);
	instruction *add = f.emit(OP_ADD, int32, a, b);
	std::string live = insn_text(add);
	// Opcode and width fill a 12-character column, then the target, "<-" and the operands.
	EXPECT_EQ(live, "add.32      %r" + std::to_string(add->target->number) + " <- %arg1, %arg2");

	struct row {
		int opcode;
		symbol *type;
		bool dead;
		// A dead instruction prints with "# " in front and two fewer pad spaces, so its operands
		// start in the same 12th column: "# add.32" plus four spaces.
		const char *prefix;   // the text before the first operand
	} rows[] = {
		{ OP_ADD, int32, true, "# add.32    " },
		{ OP_FCMPORD, int64, false, "fcmpord.64  " },
		{ OP_RANGE_CHECK, nullptr, false, "range-check " },
		{ OP_PHISOURCE, int32, true, "# phisrc.32 " },
		{ OP_SUB, nullptr, false, "sub         " },
	};
	for (const row &r : rows) {
		instruction *insn = f.emit(r.opcode, r.type, a, b);
		if (r.opcode == OP_RANGE_CHECK)
			add_operand_use(insn, &insn->src3, a);
		if (r.dead)
			insn->bb = nullptr;
		std::string text = insn_text(insn);
		EXPECT_EQ(text.substr(0, strlen(r.prefix)), r.prefix) << text;
	}

	instruction *ret = f.emit(OP_RET, nullptr);
	EXPECT_STREQ(insn_text(ret), "ret");

	struct constant_row {
		int64_t value;
		const char *text;
	} constants[] = {
		{ 1000, "$1000" }, { -1000, "$-1000" }, { 1001, "$0x3e9" }, { -1001, "$0xfffffffffffffc17" }, { 0, "$0" },
	};
	for (const constant_row &c : constants)
		EXPECT_STREQ(pseudo_text(intern_constant_pseudo(c.value)), c.text);
}

TEST(IrPrint, PhiHidesVoidSourcesUnlessVerbose)
{
	function_builder f;
	pseudo_t src = append_phi_source(f.entry, intern_constant_pseudo(3), int32);
	instruction *phi = make_phi_node(f.entry, int32, nullptr);
	// The void source goes in first, so the plain text must skip it while the verbose text shows
	// "VOID, " ahead of the real source.
	add_operand_use(phi, add_ptr_list(&phi->phi_list, void_pseudo), void_pseudo);
	add_operand_use(phi, add_ptr_list(&phi->phi_list, src), src);
	std::string t = pseudo_text(phi->target), s = pseudo_text(src);
	EXPECT_EQ(std::string(insn_text(phi)), "phi.32      " + t + " <- " + s);
	verbose = 1;
	EXPECT_EQ(std::string(insn_text(phi)), "phi.32      " + t + " <- VOID, " + s);
	// verbose is global; it is put back so later tests print without the void sources.
	verbose = 0;
}

TEST(IrPrint, LongOperandListsPrintWhole)
{
	function_builder f;
	instruction *sw = make_insn(OP_SWITCH, int32);
	add_operand_use(sw, &sw->cond, f.arg(1));
	basic_block *target = new_block(f.ep, position{});
	// A thousand single-value cases make the text longer than 4096 characters; the tail check
	// below shows the last case, 999, is still printed in full.
	for (int i = 0; i < 1000; i++) {
		multijmp *jmp = __alloc_multijmp(0);
		jmp->target_block = target;
		jmp->begin = jmp->end = i;
		add_ptr_list(&sw->jump_list, jmp);
	}
	append_insn(f.ep, sw);
	std::string text = insn_text(sw);
	EXPECT_GT(text.size(), 4096u);
	std::string tail = ", 999 -> " + std::string(bb_label_text(target));
	EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(IrPrint, AsmListsWithoutEntriesHaveNoHeading)
{
	function_builder f;
	instruction *insn = make_insn(OP_ASM, nullptr);
	insn->asm_template = "nop";
	insn->asm_rules = __alloc_asm_rules(0);
	asm_constraint *in = __alloc_asm_constraints(0);
	in->constraint = "r";
	in->name = built_in_ident("x");
	add_operand_use(insn, &in->pseudo, f.arg(1));
	// Only an input is given; the expected text has no heading for the empty outputs or clobbers.
	add_ptr_list(&insn->asm_rules->inputs, in);
	append_insn(f.ep, insn);
	EXPECT_STREQ(insn_text(insn), "asm         \"nop\"\n\t\tin: \"r\" (%arg1) [x]");
}

TEST(IrKill, CascadeStopsAtVolatileLoadsAndConstants)
{
	for (bool is_volatile : { false, true }) {
		function_builder f;
		instruction *load = f.emit(OP_LOAD, int32, f.arg(1));
		load->is_volatile = is_volatile;
		instruction *add = f.emit(OP_ADD, int32, load->target, intern_constant_pseudo(5));
		// Killing the add releases both operands; a non-volatile load whose only reader was the
		// add dies with it, a volatile one stays, and the constant has no definition to kill.
		EXPECT_NE(kill_insn(add, 0), 0);
		EXPECT_EQ(add->bb, nullptr);
		EXPECT_EQ(add->src1, void_pseudo);
		EXPECT_EQ(add->src2, void_pseudo);
		EXPECT_EQ(load->bb == nullptr, !is_volatile);
		// A second kill of a dead instruction does nothing and returns 0.
		EXPECT_EQ(kill_insn(add, 0), 0);   // already dead
	}
}

TEST(IrKill, KeptInstructionsNeedForce)
{
	function_builder f;
	pseudo_t address = f.arg(1);
	pseudo_t value = f.arg(2);
	instruction *store = f.emit(OP_STORE, int32, address);
	add_operand_use(store, &store->target, value);
	rerun_flags = 0;
	// Without force a store stays: 0 comes back and the address keeps its one use.
	EXPECT_EQ(kill_insn(store, 0), 0);
	EXPECT_EQ(users_of(address), 1);
	EXPECT_EQ(kill_insn(store, 1), int(RERUN_SIMPLIFY));
	EXPECT_EQ(users_of(address), 0);
	EXPECT_EQ(address->users.head, nullptr);
	EXPECT_EQ(value->users.head, nullptr);
	// The argument itself survives, since only its uses were released.
	EXPECT_EQ(address->type, PSEUDO_ARG);   // arguments have no killable definition

	EXPECT_EQ(kill_insn(f.ep->entry_insn, 1), 0);   // null
	instruction *entry = f.emit(OP_ENTRY_POINT, nullptr);
	EXPECT_EQ(kill_insn(entry, 1), 0);

	for (bool pure : { false, true }) {
		symbol *fn_type = sized_type(0);
		if (pure)
			fn_type->ctype.modifiers |= MOD_PURE;
		instruction *call = f.emit(OP_CALL, int32, f.arg(3));
		add_ptr_list(&call->call_fn_types, fn_type);
		// A call is killed without force only when its function type is marked pure.
		EXPECT_EQ(kill_insn(call, 0) != 0, pure);
	}
}

TEST(IrKill, LongChainsDieWithoutDeepRecursion)
{
	function_builder f;
	pseudo_t value = f.arg(1);
	instruction *first = nullptr;
	instruction *last = nullptr;
	// 200000 adds, each reading the one before; killing the last must bring down the first, which
	// a recursion that deep into the chain could overflow the stack on.
	for (int i = 0; i < 200000; i++) {
		last = f.emit(OP_ADD, int32, value, intern_constant_pseudo(1));
		if (!first)
			first = last;
		value = last->target;
	}
	kill_insn(last, 0);
	EXPECT_EQ(first->bb, nullptr);
	EXPECT_EQ(users_of(f.arg(1)), 0);
}

TEST(IrKill, PhiCycleDiesOnce)
{
	// %r = phi %phi ; %phi = phisrc %s ; %s = add %r, 1
	function_builder f;
	instruction *phi = make_phi_node(f.entry, int32, nullptr);
	place_phi_node(f.entry, phi);
	instruction *add = f.emit(OP_ADD, int32, phi->target, intern_constant_pseudo(1));
	pseudo_t src = append_phi_source(f.entry, add->target, int32);
	// Linking the source to its phi closes the cycle phi, add, phisrc, phi; the kill has to follow
	// it round without killing any of them twice.
	src->def->phi_node = phi;
	add_operand_use(phi, add_ptr_list(&phi->phi_list, src), src);
	EXPECT_NE(kill_insn(phi, 0), 0);
	EXPECT_EQ(add->bb, nullptr);
	EXPECT_EQ(src->def->bb, nullptr);
}

TEST(IrUses, RetargetMovesUsersAndKills)
{
	function_builder f;
	instruction *a = f.emit(OP_ADD, int32, f.arg(1), intern_constant_pseudo(0));
	instruction *user1 = f.emit(OP_NEG, int32, a->target);
	instruction *user2 = f.emit(OP_NOT, int32, a->target);
	pseudo_t replacement = f.arg(1);
	// The users of a's target are moved to the replacement before a dies, so the replacement ends
	// with exactly the two moved uses.
	EXPECT_NE(retarget_and_kill(a, replacement), 0);
	EXPECT_EQ(user1->src1, replacement);
	EXPECT_EQ(user2->src1, replacement);
	EXPECT_EQ(a->bb, nullptr);
	EXPECT_EQ(users_of(replacement), 2);

	// A constant keeps no users.
	instruction *b = f.emit(OP_ADD, int32, f.arg(2), intern_constant_pseudo(0));
	instruction *user3 = f.emit(OP_NEG, int32, b->target);
	// Interned constants are shared across every test, so recording users on them would pile up;
	// after the retarget the constant still has none.
	retarget_and_kill(b, intern_constant_pseudo(4));
	EXPECT_EQ(user3->src1, intern_constant_pseudo(4));
	EXPECT_EQ(intern_constant_pseudo(4)->users.head, nullptr);
}

TEST(IrUses, ReleasedUsesLeaveTheListInAnyOrder)
{
	// One argument read by 100 instructions (eight list nodes); their uses
	// are released front to back, back to front, or alternately from both
	// ends and the middle, each time with a reader added midway. The users
	// left are exactly the uses not released, in the order they were made.
	enum { READERS = 100 };
	struct order_case {
		const char *name;
		int (*nth)(int i);
	} cases[] = {
		{ "forward", [](int i) { return i; } },
		{ "backward", [](int i) { return READERS - 1 - i; } },
		{ "scattered", [](int i) { return (i * 37) % READERS; } },
	};
	for (const order_case &c : cases) {
		SCOPED_TRACE(c.name);
		function_builder f;
		pseudo_t a = f.arg(1);
		std::vector<instruction *> readers, live;
		for (int i = 0; i < READERS; i++)
			readers.push_back(f.emit(OP_NEG, int32, a));
		std::vector<bool> released(READERS, false);
		instruction *late = nullptr;
		for (int i = 0; i < READERS; i++) {
			int k = c.nth(i);
			release_use(&readers[size_t(k)]->src1);
			released[size_t(k)] = true;
			// The late reader is made after the 51st release, so it goes at the end of the list,
			// after every reader still live.
			if (i == READERS / 2)
				late = f.emit(OP_NOT, int32, a);
			live.clear();
			for (int j = 0; j < READERS; j++)
				if (!released[size_t(j)])
					live.push_back(readers[size_t(j)]);
			if (late)
				live.push_back(late);
			std::vector<instruction *> users;
			for (pseudo_user *pu : a->users) {
				EXPECT_EQ(*pu->userp, a);
				users.push_back(pu->insn);
			}
			// Checked after every release; an ASSERT ends this order at its first mismatch.
			ASSERT_EQ(users, live) << "after " << i + 1 << " releases";
		}
		release_use(&late->src1);
		EXPECT_EQ(a->users.head, nullptr);
		// Once the last use is gone, the lookup hint must be cleared along with the list head.
		EXPECT_EQ(a->users_hint, nullptr);
	}
}

TEST(IrUses, KillUnusedResultsWalksBackwards)
{
	function_builder f;
	instruction *a = f.emit(OP_ADD, int32, f.arg(1), intern_constant_pseudo(2));
	instruction *b = f.emit(OP_MUL, int32, a->target, intern_constant_pseudo(3));
	instruction *kept = f.emit(OP_SUB, int32, f.arg(1), intern_constant_pseudo(1));
	instruction *ret = f.emit(OP_RET, int32);
	add_operand_use(ret, &ret->return_value, kept->target);
	// b is read by nothing and dies; a was read only by b and dies too; kept is read by the return
	// and must stay.
	kill_unused_results(f.ep);
	EXPECT_EQ(b->bb, nullptr);
	EXPECT_EQ(a->bb, nullptr);
	EXPECT_NE(kept->bb, nullptr);
}

} // namespace
