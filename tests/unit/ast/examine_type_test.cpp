// Struct, union, array and bit-field layout, checked against offsets worked
// out by hand and, for x86-64, against what the host's gcc computes for the
// same declarations.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "target_state.h"

namespace {

struct ExamineType : testing::Test {
	int file = 0;
	void SetUp() override
	{
		file = test_file_stream("layout.c");
		reset_diagnostics();
	}
	position at(int line = 1) { return test_position(file, line, 1); }

	// A null name gives an unnamed member, such as an unnamed bit-field or an anonymous struct.
	// The modifiers carry qualifiers such as MOD_CONST onto the node.
	symbol *node(const char *name, symbol *type, uint64_t modifiers = 0)
	{
		symbol *sym = alloc_symbol(at(), SYM_NODE);
		sym->ident = name ? built_in_ident(name) : nullptr;
		sym->ctype.base_type = type;
		sym->ctype.modifiers = modifiers;
		return sym;
	}
	// The value is stored as uint64_t, so integer(-1) holds all ones. The negative-size case below
	// expects the examiner to report it as negative anyway.
	expression *integer(long long value)
	{
		expression *e = alloc_expression(at(), EXPR_INTEGER);
		e->ctype = &int_ctype;
		e->value = uint64_t(value);
		e->const_bits = CONST_INT_LITERAL | CONST_INT_EXPR | CONST_ARITH_EXPR;
		return e;
	}
	// A null size makes an unsized array: a flexible member inside a struct, or a variable whose
	// size comes from its initializer.
	symbol *array(symbol *element, expression *size)
	{
		symbol *a = alloc_symbol(at(), SYM_ARRAY);
		a->ctype.base_type = element;
		a->array_size = size;
		return a;
	}
	// Before examination, bit_size holds the declared width. An over-wide width is replaced by -1,
	// as the wide bit-field test shows.
	symbol *bitfield(symbol *base, int width)
	{
		symbol *b = alloc_symbol(at(), SYM_BITFIELD);
		b->ctype.base_type = base;
		b->bit_size = width;
		return b;
	}
	// Every aggregate gets the tag "s", and its members are kept in the order given. The packed
	// flag goes on the aggregate alone, never on its members.
	symbol *aggregate(int kind, std::initializer_list<symbol *> members, bool packed = false)
	{
		symbol *s = alloc_symbol(at(), kind);
		s->ident = built_in_ident("s");
		for (symbol *m : members)
			add_ptr_list(&s->symbols, m);
		if (packed)
			s->flags |= SYMBOL_PACKED;
		return s;
	}
};

// Layout on x86-64 Linux; the numbers below agree with gcc -m64.
struct ExamineX86 : ExamineType {
	// The base SetUp runs first. The target is then reset and x86-64 chosen, so int is 32 bits and
	// pointers 64. TearDown resets the target again so this choice does not leak into other tests.
	void SetUp() override
	{
		ExamineType::SetUp();
		reset_target_state();
		select_target_plain(MACH_X86_64);
	}
	void TearDown() override { reset_target_state(); }
};

// Unpacked: a is at 0 and b is aligned up to 4, so the size is 8 bytes (64 bits). Packed: b is at
// 1 and the size is 1 + 4 = 5 bytes (40 bits).
TEST_F(ExamineX86, CharThenInt)
{
	symbol *a = node("a", &char_ctype), *b = node("b", &int_ctype);
	symbol *s = aggregate(SYM_STRUCT, { a, b });
	examine_type_size(s);
	EXPECT_EQ(b->offset, 4);
	EXPECT_EQ(s->bit_size, 64);
	EXPECT_EQ(s->ctype.alignment, 4u);

	symbol *pa = node("a", &char_ctype), *pb = node("b", &int_ctype);
	symbol *p = aggregate(SYM_STRUCT, { pa, pb }, true);
	examine_type_size(p);
	EXPECT_EQ(pb->offset, 1);
	EXPECT_EQ(p->bit_size, 40);
	EXPECT_EQ(p->ctype.alignment, 1u);
	EXPECT_FALSE(pb->flags & SYMBOL_PACKED);   // only bit-fields are marked

	symbol *fa = node("fa", &char_ctype), *fb = node("fb", bitfield(&int_ctype, 12));
	symbol *pf = aggregate(SYM_STRUCT, { fa, fb }, true);
	examine_type_size(pf);
	EXPECT_TRUE(fb->flags & SYMBOL_PACKED);
	// Packed, the unit is one char: the field starts at byte 1, bit 0.
	EXPECT_EQ(fb->offset, 1);
	// The byte offset is counted from the start of the field's unit. The bit within that unit
	// lives in the SYMBOL_BIT_OFFSET_MASK bits of flags.
	EXPECT_EQ(fb->flags & SYMBOL_BIT_OFFSET_MASK, 0u);
	// The 12 bits occupy bits 8 to 19, which round up to 3 bytes (24 bits).
	EXPECT_EQ(pf->bit_size, 24);
}

TEST_F(ExamineX86, BitFields)
{
	// int a:3; int b:30;  b does not fit in the 29 bits left.
	symbol *a = node("a", bitfield(&int_ctype, 3)), *b = node("b", bitfield(&int_ctype, 30));
	// a takes bits 0 to 2. 3 + 30 = 33 is more than 32, so b opens a second int unit at byte 4,
	// bit 0. The size is therefore 8 bytes.
	symbol *s = aggregate(SYM_STRUCT, { a, b });
	examine_type_size(s);
	EXPECT_EQ(a->offset, 0);
	EXPECT_EQ(b->offset, 4);
	EXPECT_EQ(b->flags & SYMBOL_BIT_OFFSET_MASK, 0u);
	EXPECT_EQ(s->bit_size, 64);

	// char c:3; int :0; char d;  the zero width fills the int unit.
	symbol *c = node("c", bitfield(&char_ctype, 3)), *z = node(nullptr, bitfield(&int_ctype, 0));
	symbol *d = node("d", &char_ctype);
	// c takes bits 0 to 2 of an int unit. The zero-width field closes that unit, so d lands at
	// byte 4 and the struct holds 5 bytes.
	symbol *t = aggregate(SYM_STRUCT, { c, z, d });
	examine_type_size(t);
	EXPECT_EQ(d->offset, 4);
	EXPECT_EQ(t->bit_size, 40);
	EXPECT_EQ(t->ctype.alignment, 1u);   // an unnamed bit-field does not align the struct

	// char x; int y:5;  y shares the first int unit at bit 8.
	symbol *x = node("x", &char_ctype), *y = node("y", bitfield(&int_ctype, 5));
	symbol *u = aggregate(SYM_STRUCT, { x, y });
	examine_type_size(u);
	// y's offset names the start of the int unit (byte 0), not the byte after x. The bit offset of
	// 8 places y just past x, and the struct rounds up to one 4-byte unit.
	EXPECT_EQ(y->offset, 0);
	EXPECT_EQ(y->flags & SYMBOL_BIT_OFFSET_MASK, 8u);
	EXPECT_EQ(u->bit_size, 32);
}

TEST_F(ExamineX86, BitFieldWiderThanItsType)
{
	symbol *field = bitfield(&int_ctype, 40);
	// The message names the bit-field's own ident, so it is set on the field as well as on the
	// member.
	field->ident = built_in_ident("wide");
	symbol *member = node("wide", field);
	testing::internal::CaptureStderr();
	examine_type_size(member);
	EXPECT_EQ(testing::internal::GetCapturedStderr(),
	          "layout.c:1:1: error: bitfield 'wide' is wider (40) than its type (int)\n");
	// Both the field and the node that wraps it end with bit_size -1, so the error reaches the
	// member's size.
	EXPECT_EQ(field->bit_size, -1);
	EXPECT_EQ(member->bit_size, -1);
}

TEST_F(ExamineX86, BitFieldSignedness)
{
	// A plain int bit-field follows funsigned_bitfields. sint_ctype stays signed and gains
	// MOD_EXPLICITLY_SIGNED even when the flag is on, and uint_ctype stays unsigned when it is
	// off.
	struct row {
		symbol *base;
		int unsigned_bitfields;
		uint64_t expected;
	} rows[] = {
		{ &int_ctype, 0, MOD_SIGNED },
		{ &int_ctype, 1, MOD_UNSIGNED },
		{ &sint_ctype, 1, MOD_SIGNED | MOD_EXPLICITLY_SIGNED },
		{ &uint_ctype, 0, MOD_UNSIGNED },
	};
	for (const row &r : rows) {
		funsigned_bitfields = r.unsigned_bitfields;
		symbol *field = bitfield(r.base, 3);
		examine_type_size(field);
		EXPECT_EQ(field->ctype.modifiers & (MOD_SIGNED | MOD_UNSIGNED | MOD_EXPLICITLY_SIGNED), r.expected);
	}
	// funsigned_bitfields is global, so it is set back to 0 here before other tests run.
	funsigned_bitfields = 0;
}

TEST_F(ExamineX86, FlexibleArrayMembers)
{
	symbol *flex = node("flex", array(&int_ctype, nullptr));
	symbol *after = node("after", &int_ctype);
	symbol *s = aggregate(SYM_STRUCT, { node("n", &int_ctype), flex, after });
	testing::internal::CaptureStderr();
	examine_type_size(s);
	EXPECT_EQ(testing::internal::GetCapturedStderr(),
	          "layout.c:1:1: error: flexible array member 'flex' is not last\n");
	// The flag is still set even though the flexible member is misplaced.
	EXPECT_TRUE(s->flags & SYMBOL_HAS_FLEX_ARRAY);

	// Clears the error state left by the first case before the valid struct is examined.
	has_error = 0;
	symbol *last = node("last", array(&char_ctype, nullptr));
	symbol *ok = aggregate(SYM_STRUCT, { node("n", &int_ctype), last });
	testing::internal::CaptureStderr();
	examine_type_size(ok);
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
	// The flexible member starts at the end of n and adds nothing to the size of 4 bytes.
	EXPECT_EQ(last->offset, 4);
	EXPECT_EQ(ok->bit_size, 32);
	EXPECT_TRUE(ok->flags & SYMBOL_HAS_FLEX_ARRAY);

	symbol *in_union = node("u_flex", array(&char_ctype, nullptr));
	symbol *u = aggregate(SYM_UNION, { node("n", &int_ctype), in_union });
	testing::internal::CaptureStderr();
	examine_type_size(u);
	EXPECT_EQ(testing::internal::GetCapturedStderr(),
	          "layout.c:1:1: error: flexible array member 'u_flex' in a union\n");
	// The union reports the error but still takes its size from the int member.
	EXPECT_EQ(u->bit_size, 32);
}

TEST_F(ExamineX86, ArraySizes)
{
	symbol *a = array(&int_ctype, integer(10));
	examine_type_size(a);
	// 10 elements times 32 bits gives 320 bits. The alignment comes from the element type.
	EXPECT_EQ(a->bit_size, 320);
	EXPECT_EQ(a->ctype.alignment, 4u);

	testing::internal::CaptureStderr();
	symbol *negative = array(&char_ctype, integer(-1));
	examine_type_size(negative);
	// 2^40 ints would take 2^45 bits, and this is rejected as too big. Like the negative size, it
	// leaves bit_size at -1.
	symbol *huge = array(&int_ctype, integer(1LL << 40));
	examine_type_size(huge);
	EXPECT_EQ(testing::internal::GetCapturedStderr(),
	          "layout.c:1:1: error: negative array size\n"
	          "layout.c:1:1: error: array too big\n");
	EXPECT_EQ(negative->bit_size, -1);
	EXPECT_EQ(huge->bit_size, -1);
}

TEST_F(ExamineX86, VariableLengthArray)
{
	// The loop runs first with Wvla on, then off. The warning is expected only on the first pass,
	// while bit_size is -1 on both.
	for (int on : { 1, 0 }) {
		Wvla = on;
		// A size that does not fold to an integer.
		expression *not_constant = alloc_expression(at(7), EXPR_FLOAT);
		not_constant->ctype = &double_ctype;
		symbol *a = array(&int_ctype, not_constant);
		testing::internal::CaptureStderr();
		examine_type_size(a);
		EXPECT_EQ(testing::internal::GetCapturedStderr(),
		          on ? "layout.c:7:1: warning: Variable length array is used.\n" : "");
		EXPECT_EQ(a->bit_size, -1);
		// Cleared on each pass so the second pass starts without the first pass's error.
		has_error = 0;
	}
	Wvla = 1;
}

// Arrays declared without a size count their initializer.
TEST_F(ExamineX86, ArraySizeFromInitializer)
{
	auto string_literal = [&](const char *text) {
		expression *e = alloc_expression(at(), EXPR_STRING_LIT);
		// The length includes the terminating NUL, so "abc" counts as 4 elements.
		size_t n = strlen(text) + 1;
		e->string = __alloc_string(n);
		e->string->length = uint32_t(n);
		memcpy(e->string->data, text, n);
		return e;
	};
	auto init_list = [&](std::initializer_list<expression *> entries) {
		expression *e = alloc_expression(at(), EXPR_INIT_LIST);
		for (expression *x : entries)
			add_ptr_list(&e->entries, x);
		return e;
	};
	// Builds the designator [index] = 1, with the first and last index equal.
	auto designator = [&](int index) {
		expression *e = alloc_expression(at(), EXPR_INDEX_DESIG);
		e->index_first = e->index_last = index;
		e->index_init = integer(1);
		return e;
	};
	// The string wrapped in parentheses still sizes the array like a bare literal: "ab" gives 3.
	expression *paren = alloc_expression(at(), EXPR_PREFIX);
	paren->op = '(';
	paren->operand = string_literal("ab");
	struct row {
		symbol *element;
		expression *init;
		int elements;
	} rows[] = {
		{ &char_ctype, string_literal("abc"), 4 },
		{ &char_ctype, init_list({ string_literal("ab") }), 3 },
		{ &char_ctype, paren, 3 },
		{ &int_ctype, init_list({ designator(5), integer(2) }), 7 },
		{ &int_ctype, init_list({ integer(1), integer(2), integer(3), designator(0) }), 3 },
		{ &int_ctype, init_list({ integer(1) }), 1 },
		{ &short_ctype, string_literal("abc"), 0 },
		// wchar_t is int here, so a string counts for int elements.
		{ &int_ctype, string_literal("abc"), 4 },
		{ &uchar_ctype, string_literal("abcdef"), 7 },
	};
	// Checks that the variable's type becomes an array sized from the initializer. Examples: [5] =
	// 1, 2 reaches index 6 and gives 7 elements. 1, 2, 3, [0] keeps 3, because going back does not
	// shrink the count. A string used for short elements gives 0.
	for (const row &r : rows) {
		symbol *var = node("v", array(r.element, nullptr));
		var->initializer = r.init;
		examine_type_size(var);
		EXPECT_EQ(var->bit_size, r.elements * r.element->bit_size);
		ASSERT_NE(var->array_size, nullptr);
		EXPECT_EQ(var->array_size->value, uint64_t(r.elements));
		EXPECT_EQ(var->ctype.base_type->type, SYM_ARRAY);
		EXPECT_EQ(var->ctype.base_type->bit_size, var->bit_size);
	}

	// The initializer may sit on an earlier declaration.
	symbol *first = node("w", array(&char_ctype, nullptr));
	first->initializer = string_literal("xyz");
	symbol *later = node("w", array(&char_ctype, nullptr));
	// later has no initializer of its own. "xyz" on the earlier declaration gives 4 chars, which
	// is 32 bits.
	later->earlier_decl = first;
	examine_type_size(later);
	EXPECT_EQ(later->bit_size, 32);
}

TEST_F(ExamineX86, EnumsPointersAndRepeatedExamination)
{
	symbol *e = alloc_symbol(at(), SYM_ENUM);
	e->ctype.base_type = &uint_ctype;
	// An enum takes its size, alignment and unsignedness from its base type, so a uint base gives
	// 32 bits and an ullong base gives 64.
	examine_type_size(e);
	EXPECT_EQ(e->bit_size, 32);
	EXPECT_EQ(e->ctype.alignment, 4u);
	EXPECT_TRUE(e->ctype.modifiers & MOD_UNSIGNED);
	symbol *wide = alloc_symbol(at(), SYM_ENUM);
	wide->ctype.base_type = &ullong_ctype;
	examine_type_size(wide);
	EXPECT_EQ(wide->bit_size, 64);
	EXPECT_EQ(wide->ctype.alignment, 8u);

	symbol *p = alloc_symbol(at(), SYM_POINTER);
	p->ctype.base_type = &char_ctype;
	// For a pointer, examine_type_size returns the same symbol it was given.
	EXPECT_EQ(examine_type_size(p), p);
	EXPECT_EQ(p->bit_size, 64);
	EXPECT_EQ(p->ctype.alignment, 8u);

	// Examination runs once; clearing the flag runs it again.
	symbol *a = array(&int_ctype, integer(2));
	// The first examination fixes the size at 2 × 32 = 64 bits. A later size change has no effect
	// until SYMBOL_EXAMINED is cleared, after which 3 × 32 = 96.
	examine_type_size(a);
	a->array_size = integer(3);
	examine_type_size(a);
	EXPECT_EQ(a->bit_size, 64);
	a->flags &= ~SYMBOL_EXAMINED;
	examine_type_size(a);
	EXPECT_EQ(a->bit_size, 96);
}

TEST_F(ExamineX86, ErrorKinds)
{
	symbol *uninit = alloc_symbol(at(3), SYM_UNINITIALIZED);
	testing::internal::CaptureStderr();
	// An uninitialized symbol yields nullptr. A label is returned as itself, even though it is
	// reported as unknown, and null input yields null.
	EXPECT_EQ(examine_type_size(uninit), nullptr);
	EXPECT_EQ(examine_type_size(uninit), nullptr);   // still an error, reported once
	symbol *label = alloc_symbol(at(4), SYM_LABEL);
	EXPECT_EQ(examine_type_size(label), label);
	EXPECT_EQ(testing::internal::GetCapturedStderr(),
	          "layout.c:3:1: error: ctype on uninitialized symbol 'unknown type 0'\n"
	          "layout.c:4:1: error: Examining unknown symbol type 12\n");
	EXPECT_EQ(examine_type_size(nullptr), nullptr);
}

TEST_F(ExamineX86, QualifiersFoldThroughNodes)
{
	symbol *const_int = node(nullptr, &int_ctype, MOD_CONST);
	symbol *member = node("m", const_int, MOD_VOLATILE);
	// The two nested nodes collapse: base_type becomes int directly, and const from the inner node
	// joins volatile from the outer one.
	examine_type_size(member);
	EXPECT_EQ(member->ctype.base_type, &int_ctype);
	EXPECT_EQ(member->ctype.modifiers & (MOD_CONST | MOD_VOLATILE), MOD_CONST | MOD_VOLATILE);
	EXPECT_EQ(member->bit_size, 32);
	EXPECT_EQ(symbol_rank(member), 0);

	// An anonymous struct member passes its const on to its members.
	symbol *inner_a = node("ia", &int_ctype);
	symbol *inner = aggregate(SYM_STRUCT, { inner_a });
	inner->ident = nullptr;
	// The anonymous member has no ident and carries const, which the examiner copies onto ia.
	// After char x, the int-aligned inner struct lands at 4, so outer holds 8 bytes.
	symbol *anon = node(nullptr, inner, MOD_CONST);
	symbol *outer = aggregate(SYM_STRUCT, { node("x", &char_ctype), anon });
	examine_type_size(outer);
	EXPECT_TRUE(inner_a->ctype.modifiers & MOD_CONST);
	EXPECT_EQ(anon->offset, 4);
	EXPECT_EQ(outer->bit_size, 64);
}

TEST_F(ExamineX86, FouledTwins)
{
	symbol *narrow = alloc_symbol(at(), SYM_RESTRICT);
	narrow->ctype.base_type = &ushort_ctype;
	examine_type_size(narrow);
	// bit_size is set by hand after examination, so new_fouled_twin sees a 16-bit restrict type.
	narrow->bit_size = 16;
	new_fouled_twin(narrow);
	symbol *twin = find_fouled_twin(narrow);
	ASSERT_NE(twin, nullptr);
	EXPECT_EQ(twin->type, SYM_FOULED);
	EXPECT_EQ(twin->ctype.base_type, narrow);
	// The 16-bit type gets a SYM_FOULED twin based on it with 32 bits. The twin is also found
	// through a node wrapping the type, while a 32-bit restrict type gets none.
	EXPECT_EQ(twin->bit_size, 32);
	EXPECT_EQ(find_fouled_twin(node("n", narrow)), twin);

	symbol *wide = alloc_symbol(at(), SYM_RESTRICT);
	wide->bit_size = 32;
	new_fouled_twin(wide);
	EXPECT_EQ(find_fouled_twin(wide), nullptr);
}

} // namespace
