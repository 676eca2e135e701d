// The out-of-SSA pass on hand-built functions: shapes that C source reaches
// only through particular optimizer paths (a phi in the middle of its
// block, a value defined by another phi or by an asm output), the records
// it skips, and its consistency checks.
#include <utility>
#include <vector>

#include "ir_graph.h"

namespace {

// The shared builder, with phis and their sources placed by hand.
struct function : ir_graph {
	using ir_graph::ir_graph;

	// A phi appended to block `at` (wherever its list ends), without sources.
	instruction *phi(int at)
	{
		instruction *node = make_phi_node(b[size_t(at)], int32_type(), nullptr);
		add_ptr_list(&b[size_t(at)]->insns, node);
		return node;
	}
	// A phi source of the value for the phi, appended to block `in`.
	instruction *source(int in, instruction *node, pseudo_t v)
	{
		instruction *src = make_phi_source(v, int32_type());
		src->phi_node = node;
		put(in, src);
		add_operand_use(node, add_ptr_list(&node->phi_list, src->target), src->target);
		return src;
	}
};

pseudo_t k(int64_t v) { return intern_constant_pseudo(v); }

// The pseudo the phi's copies write: the target of its first source.
pseudo_t fresh_of(instruction *first_source) { return first_source->target; }

TEST(Unssa, AReadAfterTheCopyKeepsThePhiAndTheNextValueIsComputedIntoThePseudo)
{
	// 0 -> 1; 1: r = phi(x, v); cbr 2, 3; 2: v = r + 1; copy of v;
	// w = r * 2; back to 1; 3: return w.
	function f(4);
	pseudo_t x = f.arg(1);
	instruction *r = f.phi(1);
	instruction *from_entry = f.source(0, r, x);
	f.br(0, 1);
	f.cbr(1, r->target, 2, 3);
	instruction *v = f.value(2, OP_ADD, r->target, k(1));
	instruction *back = f.source(2, r, v->target);
	instruction *w = f.value(2, OP_MUL, r->target, k(2));
	f.br(2, 1);
	f.ret(3, w->target);

	EXPECT_EQ(unssa(f.ep), 0);
	pseudo_t fresh = fresh_of(from_entry);
	EXPECT_EQ(r->opcode, OP_COPY);
	EXPECT_EQ(r->bb, f.b[1]);
	EXPECT_EQ(r->src, fresh);
	EXPECT_EQ(from_entry->opcode, OP_COPY);
	EXPECT_EQ(from_entry->src, x);
	// v is used only by its copy and nothing between reads the pseudo.
	EXPECT_EQ(v->target, fresh);
	EXPECT_EQ(back->bb, nullptr);
	EXPECT_EQ(w->src1, r->target);
}

TEST(Unssa, APhiInTheMiddleOfItsBlockIsCopiedInItsPlace)
{
	// 1: v = y + 2; r = phi(x from 0, v from 1); w = r * 3; copy of v;
	// cbr 1, 2. The copy from the fresh pseudo where the phi was reads the
	// pseudo after v is computed, so v's definition must not write it.
	function f(3);
	pseudo_t x = f.arg(1), y = f.arg(2);
	instruction *v = f.value(1, OP_ADD, y, k(2));
	instruction *r_node = f.phi(1);
	instruction *w = f.value(1, OP_MUL, r_node->target, k(3));
	instruction *from_entry = f.source(0, r_node, x);
	f.br(0, 1);
	instruction *back = f.source(1, r_node, v->target);
	f.cbr(1, w->target, 1, 2);
	f.ret(2, w->target);

	unssa(f.ep);
	pseudo_t fresh = fresh_of(from_entry);
	EXPECT_EQ(r_node->opcode, OP_COPY);
	EXPECT_EQ(r_node->src, fresh);
	EXPECT_EQ(back->opcode, OP_COPY);
	EXPECT_EQ(back->bb, f.b[1]);
	EXPECT_EQ(back->src, v->target);
	EXPECT_NE(v->target, fresh);
	// The order in the block is unchanged: v, the phi's copy, w, v's copy.
	std::vector<instruction *> order;
	for (instruction *insn : f.b[1]->insns)
		order.push_back(insn);
	EXPECT_EQ(order[0], v);
	EXPECT_EQ(order[1], r_node);
	EXPECT_EQ(order[2], w);
	EXPECT_EQ(order[3], back);
}

TEST(Unssa, ValuesDefinedByAPhiOrAnAsmOutputKeepTheirCopies)
{
	// Block 4 is listed before block 3, so that the phi of 4 is converted
	// while the phi of 3, whose value only 4's copy reads, is still a phi.
	// 0: cbr 1, 2; 1 -> 3; 2: asm that writes a -> 3; 3: q = phi(5, 6);
	// copies of q and a into the phi of 4; 4: p = phi(...).
	function f(5, { 0, 1, 2, 4, 3 });
	pseudo_t c = f.arg(1);
	f.cbr(0, c, 1, 2);
	instruction *q = f.phi(3);
	instruction *q1 = f.source(1, q, k(5));
	f.br(1, 3);
	instruction *q2 = f.source(2, q, k(6));

	instruction *asm_insn = make_insn(OP_ASM, nullptr);
	asm_insn->asm_template = "";
	asm_insn->asm_rules = __alloc_asm_rules(0);
	asm_constraint *out = __alloc_asm_constraints(0);
	out->constraint = "=r";
	out->pseudo = alloc_pseudo(asm_insn);
	add_ptr_list(&asm_insn->asm_rules->outputs, out);
	f.put(2, asm_insn);
	instruction *p = f.phi(4);
	instruction *from_asm = f.source(2, p, out->pseudo);
	f.br(2, 3);
	instruction *from_q = f.source(3, p, q->target);
	f.br(3, 4);
	f.ret(4, p->target);
	(void)q1;
	(void)q2;

	unssa(f.ep);
	pseudo_t fresh = fresh_of(from_asm);
	EXPECT_EQ(from_asm->opcode, OP_COPY);
	EXPECT_EQ(from_asm->bb, f.b[2]);
	EXPECT_EQ(from_asm->src, out->pseudo);
	EXPECT_EQ(asm_insn->target, nullptr);
	EXPECT_EQ(from_q->opcode, OP_COPY);
	EXPECT_EQ(from_q->bb, f.b[3]);
	EXPECT_EQ(from_q->target, fresh);
	// The phi of 3 was converted on its own: its copies write its own
	// pseudo, which 4's copy reads.
	EXPECT_EQ(q->bb, nullptr);
	EXPECT_EQ(from_q->src, q1->target);
	EXPECT_NE(q1->target, fresh);
}

TEST(Unssa, JumpBlocksFeedTheirHandlersPhis)
{
	// A threaded interpreter: 0 jumps to the handlers 1 (phis p and r) and
	// 2 (phi q); 1 goes on to its dispatch block 3, 2 to 4, and 3 and 4
	// jump to 1, 2 and the exit 5, which returns r. Each of 0, 3 and 4
	// holds a source of each phi.
	// p is read in 3 before 3's source of p, and nowhere else: its copies
	// overwrite nothing still to be read, and the phi goes.
	// q is read in 4 after 4's source of q, and in 3 after every source:
	// q keeps its register.
	// r is read by the return in 5 only, which 3 and 4 reach without
	// passing 1: r keeps its register.
	// Twenty unread phis of 1 come first, with a source in each of 0, 3
	// and 4: walking those blocks for each of them costs more than the
	// function is long, so the reads of the phis' values are found once
	// before p, r and q are replaced.
	function f(6);
	pseudo_t x = f.arg(1);
	std::vector<instruction *> unread;
	for (int i = 0; i < 20; i++)
		unread.push_back(f.phi(1));
	instruction *p = f.phi(1);
	instruction *r = f.phi(1);
	instruction *q = f.phi(2);
	instruction *p_from_entry = f.source(0, p, x);
	f.source(0, q, x);
	f.source(0, r, x);
	for (instruction *phi : unread)
		f.source(0, phi, k(0));
	f.jump(0, { 1, 2 });
	f.br(1, 3);
	f.br(2, 4);
	instruction *u = f.value(3, OP_ADD, p->target, k(1));
	f.source(3, p, k(3));
	f.source(3, q, k(3));
	f.source(3, r, k(3));
	for (instruction *phi : unread)
		f.source(3, phi, k(3));
	instruction *z = f.value(3, OP_ADD, q->target, k(2));
	f.jump(3, { 1, 2, 5 });
	f.source(4, p, k(4));
	f.source(4, q, k(4));
	instruction *w = f.value(4, OP_MUL, q->target, k(2));
	f.source(4, r, k(4));
	for (instruction *phi : unread)
		f.source(4, phi, k(4));
	f.jump(4, { 1, 2, 5 });
	f.ret(5, r->target);

	unssa(f.ep);
	EXPECT_EQ(p->bb, nullptr);
	EXPECT_EQ(u->src1, fresh_of(p_from_entry));
	EXPECT_EQ(q->opcode, OP_COPY);
	EXPECT_EQ(q->bb, f.b[2]);
	EXPECT_EQ(w->src1, q->target);
	EXPECT_EQ(r->opcode, OP_COPY);
	EXPECT_EQ(r->bb, f.b[1]);
	EXPECT_EQ(z->src1, q->target);
	for (instruction *phi : unread)
		EXPECT_EQ(phi->bb, nullptr);
}

TEST(Unssa, DeadPhisAndDeadSourcesAreSkipped)
{
	function f(3);
	pseudo_t x = f.arg(1);
	f.cbr(0, x, 1, 2);
	instruction *dead_phi = f.phi(2);
	dead_phi->bb = nullptr;
	instruction *phi = f.phi(2);
	instruction *live = f.source(0, phi, x);
	instruction *dead = f.source(1, phi, k(4));
	kill_insn(dead, 0);
	f.br(1, 2);
	f.ret(2, phi->target);

	unssa(f.ep);
	EXPECT_EQ(dead_phi->opcode, OP_PHI);
	EXPECT_EQ(live->opcode, OP_COPY);
	EXPECT_EQ(live->bb, f.b[0]);
	EXPECT_EQ(dead->bb, nullptr);
	for (basic_block *bb : f.ep->blocks) {
		for (instruction *insn : bb->insns) {
			if (insn->bb) {
				EXPECT_TRUE(insn->opcode != OP_PHI && insn->opcode != OP_PHISOURCE) << insn_text(insn);
			}
		}
	}
}

TEST(UnssaDeathTest, APhiSourceMustBeAPhiSourceInstruction)
{
	function f(2);
	pseudo_t x = f.arg(1);
	instruction *phi = f.phi(1);
	instruction *src = f.source(0, phi, x);
	f.br(0, 1);
	f.ret(1, phi->target);
	src->opcode = OP_ADD;
	EXPECT_DEATH(unssa(f.ep), "replace_phi_node.*def->opcode == OP_PHISOURCE");
}

TEST(UnssaDeathTest, ACopiedValueWithoutRecordedUseIsAnInconsistency)
{
	// The source's use of v was never recorded: its copy would be dropped
	// with nothing writing the pseudo on that way in.
	function f(2);
	pseudo_t x = f.arg(1);
	instruction *v = f.value(0, OP_ADD, x, k(1));
	instruction *phi = f.phi(1);
	instruction *src = f.source(0, phi, k(0));
	src->phi_src = v->target;
	f.br(0, 1);
	f.ret(1, phi->target);
	EXPECT_DEATH(unssa(f.ep), "replace_phi_node.*ptr_list_is_empty");
}

} // namespace
