// Member lookup: the first member of a name in declaration order, looked
// for through unnamed struct and union members too, with its byte offset.
#include <unordered_map>
#include <vector>

#include "check/check.h"

namespace {

// Walks the members in lookup order: each member in turn and, right after
// an unnamed struct or union member, the members of its type. The walk
// keeps its own stack instead of recursing, so a long chain of unnamed
// members takes no call stack, and it marks each aggregate it enters: one
// met again has either been walked to its end already or is still being
// walked further up (a struct that holds itself, which is incomplete), so
// it is skipped. Without the mark an aggregate reachable along many paths
// would be walked once for each. Every member comes with the context of the
// unnamed members it sits in: visit(member, context) stops the walk by
// returning true; enter(member, context) gives the context inside it.
template <class Context, class Visit, class Enter>
void walk_members(symbol_list members, Context context, Visit visit, Enter enter)
{
	struct frame {
		list_cursor<symbol> at;
		Context context;
	};
	std::vector<frame> frames;
	symbol_list entered{};
	list_cursor<symbol> at = walk(members);
	for (;;) {
		if (!at) {
			if (frames.empty())
				break;
			at = frames.back().at;
			context = frames.back().context;
			frames.pop_back();
			continue;
		}
		symbol *member = *at;
		++at;
		if (!member)
			continue;
		if (visit(member, context))
			break;
		symbol *type = step_nodes(member->ctype.base_type);
		if (member->ident || !type || (type->type != SYM_STRUCT && type->type != SYM_UNION) ||
		    (type->flags & SYMBOL_MEMBERS_WALKED))
			continue;
		type->flags |= SYMBOL_MEMBERS_WALKED;
		add_ptr_list(&entered, type);
		frames.push_back({ at, context });
		at = walk(type->symbols);
		context = enter(member, context);
	}
	for (symbol *type : entered)
		type->flags &= ~SYMBOL_MEMBERS_WALKED;
	free_all(&entered);
}

// A list is indexed once a lookup has walked this many members of it.
constexpr int INDEXED_WALK = 32;

// Every member a lookup walk meets, in its order, each with the unnamed
// member it sits in, and the first member of each name. A struct of
// thousands of members looked up thousands of times would otherwise be
// walked once per lookup.
struct member_index {
	struct entry {
		symbol *member;
		int32_t unnamed;   // the entry of the unnamed member around it, or -1
	};
	std::vector<entry> entries;
	std::unordered_map<const ident *, int32_t> first;
	ptr_list_state top;
	// The aggregates entered, with their lists: a list that grew since
	// makes the index stale.
	std::vector<std::pair<const symbol *, ptr_list_state>> entered;

	bool is_current(symbol_list members) const
	{
		if (!(ptr_list_state::of(members) == top))
			return false;
		for (const auto &[type, state] : entered)
			if (!(ptr_list_state::of(type->symbols) == state))
				return false;
		return true;
	}
};

// By the head node of the indexed list. Emptied when a file's records are
// dropped, since the nodes are then used again.
std::unordered_map<const ptr_list *, member_index> member_indexes;

void build_member_index(symbol_list members, member_index *index)
{
	index->entries.clear();
	index->first.clear();
	index->entered.clear();
	index->top = ptr_list_state::of(members);
	walk_members(
		members, int32_t(-1),
		[&](symbol *member, int32_t unnamed) {
			index->entries.push_back({ member, unnamed });
			if (member->ident)
				index->first.try_emplace(member->ident, int32_t(index->entries.size() - 1));
			return false;
		},
		[&](symbol *member, int32_t) {
			symbol *type = step_nodes(member->ctype.base_type);
			index->entered.push_back({ type, ptr_list_state::of(type->symbols) });
			return int32_t(index->entries.size() - 1);
		});
}

} // namespace

symbol *lookup_member(ident *id, symbol_list members, int64_t *offset, symbol_list *unnamed)
{
	if (!id || !members.head)
		return nullptr;
	auto indexed = member_indexes.find(members.head);
	if (indexed != member_indexes.end() && indexed->second.is_current(members)) {
		const member_index &index = indexed->second;
		auto it = index.first.find(id);
		if (it == index.first.end())
			return nullptr;
		const member_index::entry &found = index.entries[size_t(it->second)];
		int64_t at = found.member->offset;
		for (int32_t up = found.unnamed; up >= 0; up = index.entries[size_t(up)].unnamed) {
			at += index.entries[size_t(up)].member->offset;
			if (unnamed)
				add_ptr_list(unnamed, index.entries[size_t(up)].member);
		}
		*offset = at;
		return found.member;
	}
	// The context of a member: the offset of the unnamed members around it,
	// and the innermost of them (an index into `around`, or -1).
	struct context {
		int64_t base;
		int32_t around;
	};
	struct unnamed_member {
		symbol *member;
		int32_t around;
	};
	std::vector<unnamed_member> around;
	symbol *found = nullptr;
	int32_t found_around = -1;
	int walked = 0;
	walk_members(
		members, context{ 0, -1 },
		[&](symbol *member, context at) {
			walked++;
			if (member->ident != id)
				return false;
			*offset = at.base + member->offset;
			found = member;
			found_around = at.around;
			return true;
		},
		[&](symbol *member, context at) {
			around.push_back({ member, at.around });
			return context{ at.base + member->offset, int32_t(around.size() - 1) };
		});
	if (unnamed)
		for (int32_t up = found_around; up >= 0; up = around[size_t(up)].around)
			add_ptr_list(unnamed, around[size_t(up)].member);
	if (walked >= INDEXED_WALK)
		build_member_index(members, &member_indexes[members.head]);
	return found;
}

void forget_member_indexes()
{
	member_indexes.clear();
}
