// Common-subexpression elimination: the surviving instructions of one
// simplification sweep are hashed into buckets; each bucket is sorted so
// that equal computations become neighbours, and one of two equal ones is
// replaced by the other when one dominates the other, or when both lie in
// sibling blocks of one parent, into which the survivor then moves.
// needs: a dominator tree (of the last build), use lists.
//
// Operands are keyed by their kind and number, not by their addresses, so
// the buckets, the sort and with them which instruction survives and the
// order of hoisted instructions are the same on every run.
#include <cstring>

#include "ir/ir.h"
#include "key_set.h"

namespace {

enum : int { CSE_BUCKETS = 256 };
instruction_list cse_hash_table[CSE_BUCKETS];

bool is_integer_pointer_cast(unsigned op)
{
	switch (op) {
	case OP_TRUNC:
	case OP_ZEXT:
	case OP_SEXT:
	case OP_UTPTR:
	case OP_PTRTU:
	case OP_PTRCAST:
		return true;
	default:
		return false;
	}
}

// The value of a floating constant as an unsigned integer, toward zero;
// values out of range (and NaN) saturate rather than being undefined.
uint64_t float_hash(long_double value)
{
	if (!(value == value) || value <= 0)
		return 0;
	if (value >= (long_double)18446744073709551615.0Q)
		return UINT64_MAX;
	return uint64_t(value);
}

uint64_t block_key(const basic_block *bb) { return bb ? uint64_t(bb->number) + 1 : 0; }

int compare_unsigned(uint64_t a, uint64_t b) { return a < b ? -1 : a > b ? 1 : 0; }

int compare_blocks(const basic_block *a, const basic_block *b) { return compare_unsigned(block_key(a), block_key(b)); }

int compare_size(const instruction *a, const instruction *b) { return compare_unsigned(a->size, b->size); }

uint64_t position_key(position pos)
{
	uint64_t key;
	memcpy(&key, &pos, sizeof key);
	return key;
}

int source_bits(const instruction *insn) { return insn->source_type ? insn->source_type->bit_size : 0; }

// The next entry of a phi list that counts for equality: a live source with
// a phi-source instruction.
pseudo_t next_phi_entry(list_cursor<pseudo> &it)
{
	for (; it; ++it) {
		pseudo_t p = *it;
		if (p != void_pseudo && p->def) {
			++it;
			return p;
		}
	}
	return nullptr;
}

int compare_phis(const instruction *a, const instruction *b)
{
	auto ia = walk(a->phi_list), ib = walk(b->phi_list);
	for (;;) {
		pseudo_t pa = next_phi_entry(ia), pb = next_phi_entry(ib);
		if (!pa || !pb)
			return pa ? 1 : pb ? -1 : 0;
		if (int c = compare_pseudos(pa->def->phi_src, pb->def->phi_src))
			return c;
		if (int c = compare_blocks(pa->def->bb, pb->def->bb))
			return c;
	}
}

} // namespace

void cse_hash_insn(instruction *insn)
{
	unsigned op = insn->opcode;
	uint64_t h = uint64_t(op) * 8 + (insn->size >> 3);
	if (op >= OP_ADD && op <= OP_SETNE) {
		h += pseudo_key(insn->src2);
		h += pseudo_key(insn->src1);
	} else if (op == OP_NOT || op == OP_NEG || op == OP_FNEG || op == OP_SYMADDR || op == OP_SET) {
		h += op == OP_SET ? uint64_t(0) : pseudo_key(insn->src1);
	} else if (is_integer_pointer_cast(op)) {
		if (!insn->source_type || insn->source_type->bit_size < 0)
			return;
		h += uint64_t(insn->source_type->bit_size);
		h += pseudo_key(insn->src1);
	} else if (op == OP_SELECT) {
		h += pseudo_key(insn->src3);
		h += pseudo_key(insn->src2);
		h += pseudo_key(insn->src1);
	} else if (op == OP_PHI) {
		// A phi made of a load takes the value of the copy executed last
		// before it; two such phis with the same sources but at different
		// places can differ, so they are never merged.
		if (insn->phi_used & PHI_FROM_LOAD)
			return;
		for (pseudo_t p : insn->phi_list) {
			if (p == void_pseudo || !p->def)
				continue;
			h += pseudo_key(p->def->phi_src);
			h += block_key(p->def->bb);
		}
	} else if (op == OP_LABEL) {
		h += block_key(insn->bb_true);
	} else if (op == OP_SETFVAL) {
		h += float_hash(insn->fvalue);
	} else {
		return;
	}
	uint32_t w = uint32_t(h);
	add_ptr_list(&cse_hash_table[(w + (w >> 16)) % CSE_BUCKETS], insn);
}

int cse_insn_order(const instruction *a, const instruction *b)
{
	if (a->opcode != b->opcode)
		return a->opcode < b->opcode ? -1 : 1;
	unsigned op = a->opcode;
	switch (op) {
	case OP_ADD:
	case OP_MUL:
	case OP_AND:
	case OP_OR:
	case OP_XOR:
	case OP_SETEQ:
	case OP_SETNE:
		if (a->src1 == b->src2 && a->src2 == b->src1)
			return 0;
		break;
	default:
		break;
	}
	if (op >= OP_ADD && op <= OP_SETNE) {
		if (int c = compare_pseudos(a->src2, b->src2))
			return c;
		if (int c = compare_pseudos(a->src1, b->src1))
			return c;
		return compare_size(a, b);
	}
	switch (op) {
	case OP_NOT:
	case OP_NEG:
	case OP_FNEG:
	case OP_SYMADDR:
		if (int c = compare_pseudos(a->src1, b->src1))
			return c;
		return compare_size(a, b);
	case OP_SET:
		// Equal only for the same expression record. Two different ones
		// are ordered by their position, then by the registers the two
		// instructions define (unique numbers), never by an address.
		if (a->value_expr != b->value_expr) {
			uint64_t pa = a->value_expr ? position_key(a->value_expr->pos) : 0;
			uint64_t pb = b->value_expr ? position_key(b->value_expr->pos) : 0;
			if (pa != pb)
				return pa < pb ? -1 : 1;
			return compare_pseudos(a->target, b->target) < 0 ? -1 : 1;
		}
		return compare_size(a, b);
	case OP_TRUNC:
	case OP_ZEXT:
	case OP_SEXT:
	case OP_UTPTR:
	case OP_PTRTU:
	case OP_PTRCAST:
		if (int c = compare_pseudos(a->src1, b->src1))
			return c;
		if (source_bits(a) != source_bits(b))
			return source_bits(a) < source_bits(b) ? -1 : 1;
		return compare_size(a, b);
	case OP_SELECT:
		if (int c = compare_pseudos(a->src3, b->src3))
			return c;
		if (int c = compare_pseudos(a->src2, b->src2))
			return c;
		if (int c = compare_pseudos(a->src1, b->src1))
			return c;
		return compare_size(a, b);
	case OP_PHI:
		return compare_phis(a, b);
	case OP_LABEL:
		if (int c = compare_blocks(a->bb_true, b->bb_true))
			return c;
		return compare_size(a, b);
	case OP_SETFVAL: {
		long_double fa = a->fvalue, fb = b->fvalue;
		if (int c = memcmp(&fa, &fb, sizeof fa))
			return c < 0 ? -1 : 1;
		return compare_size(a, b);
	}
	default:
		warning(a->pos, "bad instruction on hash chain");
		return compare_size(a, b);
	}
}

namespace {

void replace_insn(instruction *old_insn, instruction *by)
{
	convert_instruction_target(old_insn, by->target);
	kill_insn(old_insn, 0);
	rerun_flags |= RERUN_SIMPLIFY;
}

// Where the instructions of a block stand, numbered in one merge sweep once
// two equal instructions meet in the block beyond a short walk from its
// start: a walk from the start for each such pair cost the length of the
// block each time. An instruction moved into a numbered parent is numbered
// after all that is there.
key_index insn_places;   // instruction -> its place in its block
key_index next_places;   // numbered block -> the number after its last

uint64_t insn_key(const instruction *insn) { return uint64_t(uintptr_t(insn)); }

bool is_numbered(const basic_block *bb) { return next_places.lookup(block_key(bb)) != nullptr; }

void number_block(basic_block *bb)
{
	uint32_t place = 0;
	for (instruction *each : bb->insns)
		if (each)
			insn_places.insert(insn_key(each), place++);
	next_places.insert(block_key(bb), place);
}

void note_moved(basic_block *to, const instruction *insn)
{
	if (uint32_t *next = next_places.lookup(block_key(to))) {
		uint32_t place = (*next)++;
		insn_places.insert(insn_key(insn), place);
	}
}

// Which of the two comes first in their block; null when neither is there.
instruction *first_of(basic_block *bb, instruction *a, instruction *b)
{
	if (!is_numbered(bb)) {
		// Most pairs lie near the start of their block and are found by a
		// short walk, which costs less than numbering the block.
		constexpr int short_walk = 64;
		int steps = 0;
		for (instruction *insn : bb->insns) {
			if (insn == a || insn == b)
				return insn;
			if (++steps == short_walk)
				break;
		}
		if (steps < short_walk)
			return nullptr;
		number_block(bb);
	}
	const uint32_t absent = UINT32_MAX;
	uint32_t *at = insn_places.lookup(insn_key(a));
	uint32_t pa = at ? *at : absent;
	at = insn_places.lookup(insn_key(b));
	uint32_t pb = at ? *at : absent;
	if (pa == absent && pb == absent)
		return nullptr;
	return pa <= pb ? a : b;
}

basic_block *single_parent(basic_block *bb)
{
	return has_one_entry(bb->parents) ? first_entry(bb->parents) : nullptr;
}

// The instruction that stays the one to compare with.
instruction *merge_pair(instruction *last, instruction *insn)
{
	basic_block *bl = last->bb, *bi = insn->bb;
	if (bl == bi) {
		instruction *first = first_of(bl, last, insn);
		if (!first) {
			warning(bl->pos, "Whaa? unable to find CSE instructions");
			return last;
		}
		if (first == last) {
			replace_insn(insn, last);
			return last;
		}
		replace_insn(last, insn);
		return insn;
	}
	if (bb_dominates(bl, bi)) {
		replace_insn(insn, last);
		return last;
	}
	if (bb_dominates(bi, bl)) {
		replace_insn(last, insn);
		return insn;
	}
	// Moved into the parent, the instruction would also run on the paths
	// that reach neither block, and on the others before what precedes it
	// in its block; one that may trap stays where it is guarded.
	basic_block *parent = single_parent(bl);
	if (parent && parent == single_parent(bi) && !may_trap(last)) {
		replace_insn(insn, last);
		delete_ptr_list_entry(&bl->insns, last, 1);
		insert_before_terminator(parent, last);
		last->bb = parent;
		note_moved(parent, last);
		return last;
	}
	return insn;
}

} // namespace

void cse_merge_equal_insns()
{
	insn_places.clear();
	next_places.clear();
	for (instruction_list &bucket : cse_hash_table) {
		if (ptr_list_has_several(bucket)) {
			// Killed instructions may still sit in a bucket; their slots
			// hold the empty pseudo, which sorts like any other.
			sort_list<instruction, cse_insn_order>(&bucket);
			instruction *last = nullptr;
			for (instruction *insn : bucket) {
				if (!insn || !insn->bb)
					continue;
				if (!last || cse_insn_order(insn, last) != 0)
					last = insn;
				else
					last = merge_pair(last, insn);
			}
		}
		free_all(&bucket);
	}
}

void clear_cse_table()
{
	for (instruction_list &bucket : cse_hash_table)
		bucket = instruction_list{};
}
