// Use tracking and instruction removal. Every register, phi, argument and
// symbol pseudo keeps the operand slots that read it; when a register or phi
// loses its last use, its definition dies at once, which may free the uses
// of its own operands in turn.
#include <vector>

#include "ir/ir.h"

namespace {

// A users list has no null entries of its own: a null slot is one that an
// older deletion emptied.
bool names_slot(const ptr_list *node, int i, const pseudo_t *slot)
{
	const pseudo_user *pu = static_cast<const pseudo_user *>(node->slots[i]);
	return pu && pu->userp == slot;
}

int slot_naming(const ptr_list *node, const pseudo_t *slot)
{
	for (int i = 0; i < node->used_slots; i++)
		if (names_slot(node, i, slot))
			return i;
	return -1;
}

// Takes slot i out of its node, closing the gap; a node left without
// entries leaves the ring, and the list becomes null with its last node.
// The hint stays on the node, or moves to its successor.
void take_out_slot(pseudo_t p, ptr_list *node, int i)
{
	int last = node->used_slots - 1;
	for (int j = i; j < last; j++)
		node->slots[j] = node->slots[j + 1];
	node->slots[last] = reinterpret_cast<void *>(uintptr_t(0xF0F0F0F0));
	node->used_slots--;
	p->users_hint = node;
	if (node->used_slots > node->deleted_slots)
		return;
	if (node->next == node) {
		p->users.head = nullptr;
		p->users_hint = nullptr;
	} else {
		if (p->users.head == node)
			p->users.head = node->next;
		p->users_hint = node->next;
		node->prev->next = node->next;
		node->next->prev = node->prev;
	}
	__free_ptr_list(node);
}

// Finds an entry naming the slot and takes it out. The search starts at the
// node of the last deletion (or at the last node) and widens one node at a
// time in both directions around the ring.
bool delete_one_user(pseudo_t p, pseudo_t *slot)
{
	ptr_list *head = p->users.head;
	if (!head) {
		p->users_hint = nullptr;
		return false;
	}
	ptr_list *start = p->users_hint ? p->users_hint : head->prev;
	int i = slot_naming(start, slot);
	if (i >= 0) {
		take_out_slot(p, start, i);
		return true;
	}
	if (start->next == start)
		return false;
	// The nodes not yet searched run from fwd on to bwd.
	ptr_list *fwd = start->next, *bwd = start->prev;
	for (;;) {
		i = slot_naming(fwd, slot);
		if (i >= 0) {
			take_out_slot(p, fwd, i);
			return true;
		}
		if (fwd == bwd)
			return false;
		fwd = fwd->next;
		i = slot_naming(bwd, slot);
		if (i >= 0) {
			take_out_slot(p, bwd, i);
			return true;
		}
		if (bwd == fwd)
			return false;
		bwd = bwd->prev;
	}
}

} // namespace

// A variable read and written thousands of times has as many users, and
// they mostly go one after the other, in program order (loads replaced in
// turn) or in reverse (stores killed by a later one, walking back). So an
// entry is taken out of the list rather than emptied, which keeps deleted
// entries from being walked again, and the search starts where the last
// deletion took place: each deletion in such an order costs a few steps.
// Two entries naming the same slot name the same instruction, so which of
// them goes makes no difference. No walk over a users list goes on after a
// deletion from that list.
void delete_pseudo_user_list_entry(pseudo_t p, pseudo_t *slot, int count)
{
	for (; count > 0; count--)
		if (!delete_one_user(p, slot))
			break;
	corvel_assert(count <= 0, "void delete_pseudo_user_list_entry(struct pseudo_user_list **, pseudo_t *, int)");
	if (p->users.head && ptr_list_is_empty(p->users)) {
		p->users.head = nullptr;
		p->users_hint = nullptr;
	}
}

namespace {

// Kills cascade along chains of definitions that input can make as long as
// it likes, so they run on an explicit stack. Each frame is one instruction
// being killed with the slots it still has to release; the order is the
// depth-first order of the plain recursive description.
struct kill_frame {
	instruction *insn;
	size_t first_slot;   // the frame's slots are kill_slots[first_slot, end_slot)
	size_t next_slot;
	size_t end_slot;
};
std::vector<kill_frame> kill_stack;
std::vector<pseudo_t *> kill_slots;

bool is_kept(const instruction *insn)
{
	switch (insn->opcode) {
	case OP_LOAD:
		return insn->is_volatile & 1;
	case OP_STORE:
	case OP_ASM:
		return true;
	case OP_CALL: {
		const symbol *fn = first_entry(insn->call_fn_types);
		return !fn || !(fn->ctype.modifiers & MOD_PURE);
	}
	default:
		return false;
	}
}

void push_list_slots(pseudo_list l)
{
	for (auto it = walk(l); it; ++it)
		if (*it != void_pseudo)
			kill_slots.push_back(it.slot());
}

// The slots the kill releases, in the order it releases them.
void push_released_slots(instruction *insn)
{
	unsigned op = insn->opcode;
	switch (op) {
	case OP_SELECT:
	case OP_RANGE_CHECK:
		kill_slots.push_back(&insn->src3);
		kill_slots.push_back(&insn->src2);
		kill_slots.push_back(&insn->src1);
		return;
	case OP_CBR:
	case OP_SWITCH:
	case OP_JMP_INDIRECT:
	case OP_PHISOURCE:
	case OP_LOAD:
		kill_slots.push_back(&insn->src1);
		return;
	case OP_STORE:
		kill_slots.push_back(&insn->src1);
		kill_slots.push_back(&insn->target);
		return;
	case OP_PHI:
		push_list_slots(insn->phi_list);
		return;
	case OP_CALL:
		push_list_slots(insn->call_args);
		if (insn->callee && insn->callee->type == PSEUDO_REG)
			kill_slots.push_back(&insn->callee);
		return;
	case OP_ASM:
		if (insn->asm_rules)
			for (asm_constraint *c : insn->asm_rules->inputs)
				kill_slots.push_back(&c->pseudo);
		return;
	default:
		if (op >= OP_ADD && op <= OP_SETNE) {
			kill_slots.push_back(&insn->src2);
			kill_slots.push_back(&insn->src1);
		} else if (op >= OP_NOT && op <= OP_SLICE) {
			kill_slots.push_back(&insn->src1);
		}
		return;
	}
}

void begin_kill(instruction *insn)
{
	size_t first = kill_slots.size();
	push_released_slots(insn);
	kill_stack.push_back({ insn, first, first, kill_slots.size() });
}

// Empties one slot; returns the definition that lost its last use, if any.
instruction *release_one(pseudo_t *slot)
{
	pseudo_t old = *slot;
	*slot = void_pseudo;
	if (!has_use_list(old))
		return nullptr;
	delete_pseudo_user_list_entry(old, slot, 1);
	if (old->users.head)
		return nullptr;
	if (old->type == PSEUDO_REG || old->type == PSEUDO_PHI)
		return old->def;
	return nullptr;
}

bool can_kill(const instruction *insn, int force)
{
	if (!insn || !insn->bb || insn->opcode == OP_ENTRY_POINT)
		return false;
	return force || !is_kept(insn);
}

// Runs the kills on the stack until it is back to the given depth. A frame
// that finishes is on top, so its slots are the last ones of kill_slots.
void run_kills(size_t depth)
{
	while (kill_stack.size() > depth) {
		kill_frame &frame = kill_stack.back();
		if (frame.next_slot < frame.end_slot) {
			instruction *def = release_one(kill_slots[frame.next_slot++]);
			if (can_kill(def, 0))
				begin_kill(def);   // frame is not used after this
			continue;
		}
		note_memop_gone(frame.insn);
		frame.insn->bb = nullptr;
		rerun_flags |= RERUN_SIMPLIFY;
		kill_slots.resize(frame.first_slot);
		kill_stack.pop_back();
	}
}

} // namespace

void release_use_and_kill(pseudo_t *slot)
{
	if (!slot)
		return;
	instruction *def = release_one(slot);
	if (can_kill(def, 0)) {
		size_t depth = kill_stack.size();
		begin_kill(def);
		run_kills(depth);
	}
}

void release_use(pseudo_t *slot)
{
	pseudo_t old = *slot;
	*slot = void_pseudo;
	if (has_use_list(old))
		delete_pseudo_user_list_entry(old, slot, 1);
}

int kill_insn(instruction *insn, int force)
{
	if (!can_kill(insn, force))
		return 0;
	size_t depth = kill_stack.size();
	begin_kill(insn);
	run_kills(depth);
	return int(rerun_flags);
}

void kill_unused_results(entrypoint *ep)
{
	for (basic_block *bb : reverse(ep->blocks)) {
		for (instruction *insn : reverse(bb->insns)) {
			if (!insn->bb || !has_target(insn))
				continue;
			if (!insn->target || !insn->target->users.head)
				kill_insn(insn, 0);
		}
	}
}

void convert_instruction_target(instruction *insn, pseudo_t p)
{
	pseudo_t target = insn->target;
	if (target == p)
		return;
	for (pseudo_user *pu : target->users) {
		if (*pu->userp == void_pseudo)
			continue;
		corvel_assert(*pu->userp == target, "void convert_instruction_target(struct instruction *, pseudo_t)");
		*pu->userp = p;
		instruction *user = pu->insn;
		if (pu->userp == &user->mem_address && (user->opcode == OP_LOAD || user->opcode == OP_STORE))
			note_memop_move(user);
	}
	if (has_use_list(p))
		move_into(&p->users, &target->users);
	target->users.head = nullptr;
	target->users_hint = nullptr;
}

int retarget_and_kill(instruction *insn, pseudo_t p)
{
	convert_instruction_target(insn, p);
	return kill_insn(insn, 0);
}
