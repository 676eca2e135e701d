// Member lookup in long member lists, which are indexed after a first walk:
// every lookup, the first and the indexed ones, finds the first member of
// its name in declaration order, through unnamed members too, with the
// offsets those add; a list that grows after it was indexed is looked up
// with its new members.
#include <string>
#include <vector>

#include "test_support.h"

namespace {

struct built_struct {
	symbol *type;

	explicit built_struct(symbol_kind kind = SYM_STRUCT)
	{
		ensure_symbols_initialized();
		type = alloc_symbol(position{}, kind);
	}
	symbol *member(const char *name, int64_t offset)
	{
		symbol *m = alloc_symbol(position{}, SYM_NODE);
		m->ident = name ? built_in_ident(name) : nullptr;
		m->ctype.base_type = &int_ctype;
		m->offset = offset;
		add_ptr_list(&type->symbols, m);
		return m;
	}
	symbol *unnamed(const built_struct &inner, int64_t offset)
	{
		symbol *m = member(nullptr, offset);
		m->ctype.base_type = inner.type;
		return m;
	}
};

std::string name(int i)
{
	return "m" + std::to_string(i);
}

struct expected_member {
	std::string name;
	symbol *member;   // null: no such member
	int64_t offset;
};

void expect_lookups(const built_struct &s, const std::vector<expected_member> &rows)
{
	// The first round walks the list and indexes it; the second reads the
	// index.
	for (int round = 0; round < 2; round++) {
		for (const expected_member &row : rows) {
			int64_t offset = -1;
			symbol *found = lookup_member(built_in_ident(row.name.c_str()), s.type->symbols, &offset);
			EXPECT_EQ(found, row.member) << row.name << " round " << round;
			if (row.member) {
				EXPECT_EQ(offset, row.offset) << row.name << " round " << round;
			}
		}
	}
}

TEST(MemberLookup, LongListsFindTheFirstMemberOfTheName)
{
	// struct { int m0 .. m99; union { int u0; int m10; struct { int deep; }; }; int u0; }
	built_struct s, u(SYM_UNION), inner;
	std::vector<expected_member> rows;
	for (int i = 0; i < 100; i++)
		rows.push_back({ name(i), s.member(name(i).c_str(), 4 * i), 4 * i });
	symbol *deep = inner.member("deep", 0);
	symbol *u0 = u.member("u0", 0);
	u.member("m10", 0);   // after the m10 above: never found
	u.unnamed(inner, 0);
	s.unnamed(u, 400);
	s.member("u0", 408);   // after the union's u0
	rows.push_back({ "u0", u0, 400 });
	rows.push_back({ "deep", deep, 400 });
	rows.push_back({ "missing", nullptr, 0 });
	expect_lookups(s, rows);
	EXPECT_EQ(lookup_member(nullptr, s.type->symbols, nullptr), nullptr);
	for (symbol *type : { s.type, u.type, inner.type })
		EXPECT_EQ(type->flags & SYMBOL_MEMBERS_WALKED, 0u);
}

TEST(MemberLookup, MembersAddedAfterIndexingAreFound)
{
	built_struct s, u(SYM_UNION);
	std::vector<expected_member> rows;
	for (int i = 0; i < 40; i++)
		rows.push_back({ name(i), s.member(name(i).c_str(), 4 * i), 4 * i });
	u.member("in_union", 0);
	s.unnamed(u, 160);
	expect_lookups(s, rows);
	// Both the list and the unnamed member's list grow.
	rows.push_back({ "late", s.member("late", 164), 164 });
	rows.push_back({ "late_in_union", u.member("late_in_union", 0), 160 });
	expect_lookups(s, rows);
	// So does a member list that had been walked while empty.
	built_struct t, empty;
	for (int i = 0; i < 40; i++)
		t.member(name(i).c_str(), 4 * i);
	t.unnamed(empty, 200);
	expect_lookups(t, { { "x", nullptr, 0 } });
	symbol *x = empty.member("x", 0);
	expect_lookups(t, { { "x", x, 200 } });
}

} // namespace
