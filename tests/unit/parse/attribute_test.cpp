// Attribute lists and modes on arm64 (LP64), parsed as member
// declarations. Each row is one declaration of `x` with every message it
// must print and a check of what the attributes did to it.
#include <functional>
#include <string>

#include "driver/driver.h"
#include "target_state.h"

namespace {

// Fixture with no members of its own; it takes the arm64 target setup from Arm64Test, so the
// expected numbers here, such as 16 for a bare aligned, hold for that target.
struct AttributeTest : Arm64Test {
};

// Options a row switches on (all start from their defaults).
enum : unsigned { OPT_UNKNOWN_ATTRIBUTE = 0x1, OPT_NO_BITWISE = 0x2, OPT_TRANSPARENT_UNION = 0x4 };

// One table entry: the declaration text, the OPT_ bits to switch on, the exact stderr text
// expected, and an optional check run on the declared symbol.
struct row {
	const char *source;
	unsigned options;
	// Compared whole against the captured stderr with file names stripped; an empty string means
	// nothing at all may be printed.
	std::string messages;
	// Left null for rows whose declaration is malformed or whose only effect is a message; run
	// then stops after comparing messages.
	std::function<void(symbol *x)> check;   // the declared `x`
};

// Runs one row: it starts fresh diagnostics and a new file scope, sets the three warning flags
// from the options, and parses the text as member declarators while stderr is captured. It then
// restores the flags and checks the messages and, if a check is given, the symbol.
void run(const row &r)
{
	// Labels every failure below with the source text, since all rows of a test share one loop.
	SCOPED_TRACE(r.source);
	// Clearing diagnostics and opening a new file scope keeps errors and names from an earlier row
	// out of this one.
	reset_diagnostics();
	new_file_scope();
	Wunknown_attribute = (r.options & OPT_UNKNOWN_ATTRIBUTE) != 0;
	// Wbitwise is inverted against the other two: it is on unless OPT_NO_BITWISE is set, while
	// they stay off unless asked for.
	Wbitwise = !(r.options & OPT_NO_BITWISE);
	Wtransparent_union = (r.options & OPT_TRANSPARENT_UNION) != 0;
	// Capture starts before parsing so every warning and error lands in the compared text.
	testing::internal::CaptureStderr();
	symbol_list decls = {};
	token *tok = parse_member_declarators(source_tokens(r.source), &decls);
	std::string messages = without_file_name(testing::internal::GetCapturedStderr());
	// The flags go back to their defaults before any ASSERT in the check can return early, so a
	// failing row cannot leak its settings into the next.
	Wunknown_attribute = 0;
	Wbitwise = 1;
	Wtransparent_union = 0;
	EXPECT_EQ(messages, r.messages);
	// Rows with a check are well-formed declarations.
	if (!r.check)
		return;
	// A well-formed row must stop on the terminating ';', showing the whole declarator list was
	// consumed.
	EXPECT_TRUE(token_type_of(tok) == TOKEN_SPECIAL && tok->special == ';');
	// Each row declares x last, so the last list entry is its symbol.
	symbol *x = last_entry(decls);
	// ASSERT ends the row here on a null instead of letting check dereference it.
	ASSERT_NE(x, nullptr);
	ASSERT_NE(x->ident, nullptr);
	EXPECT_STREQ(x->ident->name, "x");
	r.check(x);
}

TEST_F(AttributeTest, AlignmentAndPacking)
{
	// A lone packed gives 1, but packed after aligned(8) does not lower it; aligned(3) warns and
	// leaves the alignment at 0.
	const row rows[] = {
		{ "int __attribute__((aligned)) x;", 0, "", [](symbol *x) { EXPECT_EQ(x->ctype.alignment, 16u); } },
		{ "int __attribute__((__aligned__(4))) x;", 0, "",
		  [](symbol *x) { EXPECT_EQ(x->ctype.alignment, 4u); } },
		{ "int __attribute__((aligned(3))) x;", 0,
		  "1:30: warning: I don't like non-power-of-2 alignments\n",
		  [](symbol *x) { EXPECT_EQ(x->ctype.alignment, 0u); } },
		// The larger alignment wins; 0 changes nothing.
		{ "int __attribute__((aligned(8), aligned(2), aligned(0))) x;", 0, "",
		  [](symbol *x) { EXPECT_EQ(x->ctype.alignment, 8u); } },
		{ "int __attribute__((packed)) x;", 0, "", [](symbol *x) { EXPECT_EQ(x->ctype.alignment, 1u); } },
		{ "int __attribute__((aligned(8), packed)) x;", 0, "",
		  [](symbol *x) { EXPECT_EQ(x->ctype.alignment, 8u); } },
	};
	for (const row &r : rows)
		run(r);
}

TEST_F(AttributeTest, AddressSpaces)
{
	// address_space(0) gives no address space at all, and a number N is named "<asn:N>". A second
	// space on one declaration is an error, yet the later one, 2, is what stays.
	const row rows[] = {
		{ "int __attribute__((address_space(1))) *x;", 0, "",
		  [](symbol *x) {
			  symbol *pointee = x->ctype.base_type->ctype.base_type;
			  (void)pointee;
			  // The space is kept on the pointer type reached through base_type, not on the node x
			  // itself.
			  ident *as = x->ctype.base_type->ctype.address_space;
			  ASSERT_NE(as, nullptr);
			  EXPECT_STREQ(as->name, "<asn:1>");
		  } },
		{ "int __attribute__((address_space(__user))) *x;", 0, "",
		  [](symbol *x) { EXPECT_STREQ(x->ctype.base_type->ctype.address_space->name, "__user"); } },
		{ "int __attribute__((address_space(0))) *x;", 0, "",
		  [](symbol *x) { EXPECT_EQ(x->ctype.base_type->ctype.address_space, nullptr); } },
		{ "int __attribute__((address_space(1.5))) *x;", 0,
		  "1:34: warning: invalid address space name\n", nullptr },
		{ "int __attribute__((address_space(\"s\"))) *x;", 0,
		  "1:34: warning: invalid address space name\n", nullptr },
		{ "int __attribute__((address_space(1), address_space(1))) *x;", 0,
		  "1:51: error: multiple address spaces given: <asn:1> & <asn:1>\n", nullptr },
		{ "int __attribute__((address_space(1))) __attribute__((address_space(2))) *x;", 0,
		  "1:67: error: multiple address spaces given: <asn:1> & <asn:2>\n",
		  [](symbol *x) { EXPECT_STREQ(x->ctype.base_type->ctype.address_space->name, "<asn:2>"); } },
	};
	for (const row &r : rows)
		run(r);
}

// Every mode name on a signed and an unsigned integer type.
TEST_F(AttributeTest, EveryModeOnSignedAndUnsignedTypes)
{
	// The type expected for each mode name: signed_result for a long base, unsigned_result for an
	// unsigned long base.
	struct mode_row {
		const char *mode;
		symbol *signed_result;
		symbol *unsigned_result;
	};
	// Each mode is given both bare and in its __X__ spelling, and both must give the same types;
	// pointer maps to long_ctype while word maps to slong_ctype.
	const mode_row modes[] = {
		{ "QI", &schar_ctype, &uchar_ctype },       { "__QI__", &schar_ctype, &uchar_ctype },
		{ "byte", &schar_ctype, &uchar_ctype },     { "__byte__", &schar_ctype, &uchar_ctype },
		{ "HI", &sshort_ctype, &ushort_ctype },     { "__HI__", &sshort_ctype, &ushort_ctype },
		{ "SI", &sint_ctype, &uint_ctype },         { "__SI__", &sint_ctype, &uint_ctype },
		{ "DI", &sllong_ctype, &ullong_ctype },     { "__DI__", &sllong_ctype, &ullong_ctype },
		{ "TI", &sint128_ctype, &uint128_ctype },   { "__TI__", &sint128_ctype, &uint128_ctype },
		{ "pointer", &long_ctype, &ulong_ctype },   { "__pointer__", &long_ctype, &ulong_ctype },
		{ "word", &slong_ctype, &ulong_ctype },     { "__word__", &slong_ctype, &ulong_ctype },
	};
	// On arm64 the pointer-sized integers are long and unsigned long.
	ASSERT_EQ(intptr_ctype, &long_ctype);
	// 16 mode names times two base types gives 32 declarations, each parsed in its own run.
	for (const mode_row &m : modes) {
		for (bool is_unsigned : { false, true }) {
			// Only the base type differs, e.g. "unsigned long __attribute__((mode(HI))) x;" must
			// give ushort_ctype.
			std::string text = std::string(is_unsigned ? "unsigned long" : "long") +
			                   " __attribute__((mode(" + m.mode + "))) x;";
			symbol *want = is_unsigned ? m.unsigned_result : m.signed_result;
			// text.c_str() stays valid because run returns before text leaves scope; want is
			// captured by value.
			run({ text.c_str(), 0, "", [want](symbol *x) {
				     EXPECT_EQ(x->ctype.base_type, want) << show_typename(x->ctype.base_type);
			     } });
		}
	}
}

TEST_F(AttributeTest, ModeErrors)
{
	// A mode that cannot apply, on float or an unknown name such as XI, reports an error and keeps
	// the original type; unsigned long with SI narrows to uint_ctype.
	const row rows[] = {
		// Plain char is neither signed nor unsigned char.
		{ "char __attribute__((mode(QI))) x;", 0, "",
		  [](symbol *x) { EXPECT_EQ(x->ctype.base_type, &char_ctype); } },
		{ "unsigned long __attribute__((mode(SI))) x;", 0, "",
		  [](symbol *x) { EXPECT_EQ(x->ctype.base_type, &uint_ctype); } },
		{ "float __attribute__((mode(QI))) x;", 0, "1:34: error: don't know how to apply mode to float\n",
		  [](symbol *x) { EXPECT_EQ(x->ctype.base_type, &float_ctype); } },
		{ "int __attribute__((mode(XI))) x;", 0, "1:25: error: unknown mode attribute XI\n",
		  [](symbol *x) { EXPECT_EQ(x->ctype.base_type, &int_ctype); } },
		// The number is not consumed, so the closing parenthesis is missed too.
		{ "int __attribute__((mode(1))) x;", 0,
		  "1:25: error: expect attribute mode symbol\n\n"
		  "1:25: error: Expected ) after mode attribute\n1:25: error: got 1\n",
		  nullptr },
	};
	for (const row &r : rows)
		run(r);
}

TEST_F(AttributeTest, CheckerAttributes)
{
	// Checker attributes set modifier bits. bitwise turns int into a SYM_RESTRICT type unless
	// Wbitwise is off, when int_ctype is kept.
	const row rows[] = {
		{ "int __attribute__((noderef, safe, nocast)) x;", 0, "",
		  [](symbol *x) {
			  // Masking with all three bits checks that each one is set, whatever other modifiers
			  // the symbol carries.
			  EXPECT_EQ(x->ctype.modifiers & (MOD_NODEREF | MOD_SAFE | MOD_NOCAST),
			            MOD_NODEREF | MOD_SAFE | MOD_NOCAST);
		  } },
		{ "int __attribute__((noderef, noderef)) x;", 0, "1:36: warning: duplicate [noderef]\n", nullptr },
		// unused may be given twice.
		{ "int __attribute__((unused, __unused__)) x;", 0, "",
		  [](symbol *x) { EXPECT_TRUE(x->ctype.modifiers & MOD_UNUSED); } },
		{ "int __attribute__((bitwise)) x;", 0, "",
		  [](symbol *x) { EXPECT_EQ(x->ctype.base_type->type, SYM_RESTRICT); } },
		{ "int __attribute__((bitwise)) x;", OPT_NO_BITWISE, "",
		  [](symbol *x) { EXPECT_EQ(x->ctype.base_type, &int_ctype); } },
		{ "int __attribute__((designated_init)) x;", 0,
		  "1:35: warning: attribute designated_init applied to non-structure type\n", nullptr },
		{ "int __attribute__((transparent_union)) x;", 0,
		  "1:37: warning: attribute __transparent_union__ applied to non-union type\n", nullptr },
		{ "int __attribute__((transparent_union)) x;", OPT_TRANSPARENT_UNION,
		  "1:37: warning: attribute __transparent_union__\n"
		  "1:37: warning: attribute __transparent_union__ applied to non-union type\n",
		  nullptr },
		{ "int __attribute__((context(1, 0))) x;", 0, "",
		  [](symbol *x) {
			  // context(1, 0) gives exactly one context with no expression, in 1 and out 0.
			  ASSERT_EQ(ptr_list_size(x->ctype.contexts), 1);
			  context *c = first_entry(x->ctype.contexts);
			  EXPECT_EQ(c->expression, nullptr);
			  EXPECT_EQ(c->in, 1);
			  EXPECT_EQ(c->out, 0);
		  } },
		{ "int __attribute__((context(7, 0, 1))) x;", 0, "",
		  [](symbol *x) {
			  // With three arguments the first, 7, is the expression, and in and out come from the
			  // next two, 0 and 1.
			  ASSERT_EQ(ptr_list_size(x->ctype.contexts), 1);
			  context *c = first_entry(x->ctype.contexts);
			  ASSERT_NE(c->expression, nullptr);
			  EXPECT_EQ(c->in, 0);
			  EXPECT_EQ(c->out, 1);
		  } },
		{ "int __attribute__((context(1, 0; x;", 0,
		  "1:32: error: Expected ) after context 2nd argument\n1:32: error: got ;\n",
		  nullptr },
	};
	for (const row &r : rows)
		run(r);
}

TEST_F(AttributeTest, UnknownAndIgnoredAttributes)
{
	// Unknown attributes are reported only under OPT_UNKNOWN_ATTRIBUTE; format, weak, __used__ and
	// noinline print nothing even then. The missing ')' in the last row is reported at x, column
	// 32.
	const row rows[] = {
		{ "int __attribute__((made_up(1, 2))) x;", 0, "", nullptr },
		{ "int __attribute__((made_up(1, 2))) x;", OPT_UNKNOWN_ATTRIBUTE,
		  "1:20: warning: unknown attribute 'made_up'\n", nullptr },
		// An empty argument list asks for no expression.
		{ "int __attribute__((made_up())) x;", OPT_UNKNOWN_ATTRIBUTE,
		  "1:20: warning: unknown attribute 'made_up'\n", nullptr },
		{ "int __attribute__((format(printf, 1, 2), weak, __used__)) x;", OPT_UNKNOWN_ATTRIBUTE, "",
		  nullptr },
		{ "int __attribute__((noinline())) x;", OPT_UNKNOWN_ATTRIBUTE, "", nullptr },
		{ "int __attribute__((aligned(8)) x;", 0,
		  "1:32: error: Expected ) after attribute\n1:32: error: got x\n", nullptr },
	};
	for (const row &r : rows)
		run(r);
}

} // namespace
