// The pseudo-assembly of evaluated trees on arm64 (32-bit int, 64-bit
// long and pointers). Each case checks a C text and prints its symbols in a
// fresh process, so the register and label counters start from zero. The
// creation numbers that name symbol labels ("#1487") depend on how many
// symbols start-up made; they are renumbered #1, #2, ... in order of first
// appearance, which still shows which lines name the same symbol.
#include <map>
#include <regex>
#include <string>

#include "driver/driver.h"
#include "target_state.h"

namespace {

std::string renumber_symbols(const std::string &text)
{
	static const std::regex number("#([0-9]+)");
	std::map<std::string, int> seen;
	std::string result;
	auto last = text.cbegin();
	for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
		const std::smatch &m = *it;
		result.append(last, m[0].first);
		auto found = seen.emplace(m[1].str(), int(seen.size()) + 1).first;
		result += "#" + std::to_string(found->second);
		last = m[0].second;
	}
	result.append(last, text.cend());
	return result;
}

struct ShowStatementTest : Arm64Test {
	void SetUp() override
	{
		Arm64Test::SetUp();
		reset_diagnostics();
		new_file_scope();
	}
};

// Parses and checks `text`, prints its symbols with show_symbol_list and
// expects `expected` on standard output.
void expect_listing(const char *text, const std::string &expected)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			symbol_list list{};
			token *tok = source_tokens(text);
			testing::internal::CaptureStderr();
			while (token_type_of(tok) != TOKEN_END_OF_INPUT)
				tok = external_declaration(tok, &list, nullptr);
			evaluate_symbol_list(list);
			testing::internal::GetCapturedStderr();
			testing::internal::CaptureStdout();
			show_symbol_list(list);
			fflush(stdout);
			std::string got = renumber_symbols(testing::internal::GetCapturedStdout());
			if (got != expected) {
				fprintf(stderr, "listing was:\n%s\nexpected:\n%s", got.c_str(), expected.c_str());
				exit(1);
			}
			exit(0);
		},
		testing::ExitedWithCode(0), "");
}

// The end of every function body that returns int: the return target's
// label, its load, and the value handed back.
std::string int_return_tail(int target, int address, int value)
{
	std::string t = "#" + std::to_string(target);
	std::string a = std::to_string(address), v = std::to_string(value);
	return ".L" + t + ":\n\taddi.64\t\tv" + a + ",vFP,$offsetof(return:" + t + ")\n\tld.32\t\tv" + v +
	       ",[v" + a + "]\n\tmov.32\t\tretval," + v + "\n\tret\n";
}

TEST_F(ShowStatementTest, IncrementsLoadAddAndStore)
{
	// i++ yields the loaded register and stores a new one; ++i adds in
	// place and yields the incremented register.
	expect_listing("int f(int i) { int a = i++; return ++i; }",
	               "\n.align 4\n"
	               "int extern [addressable] [signed] [toplevel] f( ... )\n"
	               "\taddi.64\t\tv1,vFP,$offsetof(i:#1)\n"
	               "\tld.32\t\tv2,[v1]\n"
	               "\tadd.32\t\tv3,v2,$1\n"
	               "\tst.32\t\tv3,[v1]\n"
	               "\taddi.64\t\tv4,vFP,$offsetof(a:#2)\n"
	               "\tst.32\t\tv2,[v4]\n"
	               "\taddi.64\t\tv5,vFP,$offsetof(i:#1)\n"
	               "\tld.32\t\tv6,[v5]\n"
	               "\tadd.32\t\tv6,v6,$1\n"
	               "\tst.32\t\tv6,[v5]\n"
	               "\taddi.64\t\tv7,vFP,$offsetof(return:#3)\n"
	               "\tst.32\t\tv6,[v7]\n"
	               "\tret\t\t(#3)\n" +
	                       int_return_tail(3, 8, 9));
}

TEST_F(ShowStatementTest, WideningCastsExtendNarrowingCastsPrintNothing)
{
	expect_listing("long f(signed char c, unsigned char u, int i)"
	               " { long l = c; long m = u; char n = i; return l < m; }",
	               "\n.align 8\n"
	               "long extern [addressable] [signed] [toplevel] f( ... )\n"
	               "\taddi.64\t\tv1,vFP,$offsetof(c:#1)\n"
	               "\tld.8\t\tv2,[v1]\n"
	               "\tsext8.64\tv3,v2\n"
	               "\taddi.64\t\tv4,vFP,$offsetof(l:#2)\n"
	               "\tst.64\t\tv3,[v4]\n"
	               "\taddi.64\t\tv5,vFP,$offsetof(u:#3)\n"
	               "\tld.8\t\tv6,[v5]\n"
	               "\tandl.64\t\tv7,v6,$255\n"
	               "\taddi.64\t\tv8,vFP,$offsetof(m:#4)\n"
	               "\tst.64\t\tv7,[v8]\n"
	               "\taddi.64\t\tv9,vFP,$offsetof(i:#5)\n"
	               "\tld.32\t\tv10,[v9]\n"
	               "\taddi.64\t\tv11,vFP,$offsetof(n:#6)\n"
	               "\tst.8\t\tv10,[v11]\n"
	               // a < b is named by its spelling; the int result widens
	               // to the long return type.
	               "\taddi.64\t\tv12,vFP,$offsetof(l:#2)\n"
	               "\tld.64\t\tv13,[v12]\n"
	               "\taddi.64\t\tv14,vFP,$offsetof(m:#4)\n"
	               "\tld.64\t\tv15,[v14]\n"
	               "\t<.32\t\tv16,v13,v15\n"
	               "\tsext32.64\tv17,v16\n"
	               "\taddi.64\t\tv18,vFP,$offsetof(return:#7)\n"
	               "\tst.64\t\tv17,[v18]\n"
	               "\tret\t\t(#7)\n"
	               ".L#7:\n"
	               "\taddi.64\t\tv19,vFP,$offsetof(return:#7)\n"
	               "\tld.64\t\tv20,[v19]\n"
	               "\tmov.64\t\tretval,20\n"
	               "\tret\n");
}

TEST_F(ShowStatementTest, LoopsTestOnlyWhatIsNotConstant)
{
	// while (1) has no exit test; do ... while (0) has no top label and no
	// jump back; registers and labels keep counting into the second function.
	expect_listing("int f(int x) { while (1) { if (x) break; x--; } return 0; }\n"
	               "int g(int x) { do x = 2; while (0); for (;x;) ; return 1; }",
	               "\n.align 4\n"
	               "int extern [addressable] [signed] [toplevel] f( ... )\n"
	               ".L1:\n"
	               "\taddi.64\t\tv1,vFP,$offsetof(x:#1)\n"
	               "\tld.32\t\tv2,[v1]\n"
	               "\tje\t\tv2,.L2\n"
	               "\tgoto\t\t.L#2\n"
	               ".L2:\n"
	               "\taddi.64\t\tv3,vFP,$offsetof(x:#1)\n"
	               "\tld.32\t\tv4,[v3]\n"
	               "\tsub.32\t\tv5,v4,$1\n"
	               "\tst.32\t\tv5,[v3]\n"
	               "\tjmp\t\t.L1\n"
	               ".L#2:\n"
	               "\tmovi.32\t\tv6,$0\n"
	               "\taddi.64\t\tv7,vFP,$offsetof(return:#3)\n"
	               "\tst.32\t\tv6,[v7]\n"
	               "\tret\t\t(#3)\n" +
	                       int_return_tail(3, 8, 9) +
	                       ", \n.align 4\n"
	                       "int extern [addressable] [signed] [toplevel] g( ... )\n"
	                       "\tmovi.32\t\tv10,$2\n"
	                       "\taddi.64\t\tv11,vFP,$offsetof(x:#4)\n"
	                       "\tst.32\t\tv10,[v11]\n"
	                       "\taddi.64\t\tv12,vFP,$offsetof(x:#4)\n"
	                       "\tld.32\t\tv13,[v12]\n"
	                       "\tje\t\tv13, .L3\n"
	                       ".L4:\n"
	                       "\tjmp\t\t.L4\n"
	                       ".L3:\n"
	                       "\tmovi.32\t\tv14,$1\n"
	                       "\taddi.64\t\tv15,vFP,$offsetof(return:#5)\n"
	                       "\tst.32\t\tv14,[v15]\n"
	                       "\tret\t\t(#5)\n" +
	                       int_return_tail(5, 16, 17));
}

TEST_F(ShowStatementTest, CallsPushArgumentsFromTheLast)
{
	// Two ints and a long: 4 + 4 + 8 bytes come off the stack after the call.
	expect_listing("int h(int, int, long);\n"
	               "int f(void) { return h(1, 2, 3L); }",
	               // A declaration without a definition is not in the file's list.
	               "\n.align 4\n"
	               "int extern [addressable] [signed] [toplevel] f( ... )\n"
	               "\tmovi.64\t\tv1,$3\n"
	               "\tpush.64\t\tv1\n"
	               "\tmovi.32\t\tv2,$2\n"
	               "\tpush.32\t\tv2\n"
	               "\tmovi.32\t\tv3,$1\n"
	               "\tpush.32\t\tv3\n"
	               "\tcall\t\th\n"
	               "\tadd.64\t\tvSP,vSP,$16\n"
	               "\tmov.32\t\tv4,retval\n"
	               "\taddi.64\t\tv5,vFP,$offsetof(return:#1)\n"
	               "\tst.32\t\tv4,[v5]\n"
	               "\tret\t\t(#1)\n" +
	                       int_return_tail(1, 6, 7));
}

TEST_F(ShowStatementTest, SwitchPrintsItsCaseTable)
{
	expect_listing("int f(int k) { switch (k) { case 1: return 2; case 3 ... 5: break; default: ; }"
	               " return k ? 3 : 4; }",
	               "\n.align 4\n"
	               "int extern [addressable] [signed] [toplevel] f( ... )\n"
	               "\taddi.64\t\tv1,vFP,$offsetof(k:#1)\n"
	               "\tld.32\t\tv2,[v1]\n"
	               "\tswitch v2\n"
	               "# case table:\n"
	               "    case 1: .L#2\n"
	               "    case 3 .. 5: .L#3\n"
	               "    default: .L#4\n"
	               "# end case table\n"
	               ".L#2:\n"
	               "\tmovi.32\t\tv3,$2\n"
	               "\taddi.64\t\tv4,vFP,$offsetof(return:#5)\n"
	               "\tst.32\t\tv3,[v4]\n"
	               "\tret\t\t(#5)\n"
	               ".L#3:\n"
	               "\tgoto\t\t.L#6\n"
	               ".L#4:\n"
	               ".L#6:\n"
	               "\taddi.64\t\tv5,vFP,$offsetof(k:#1)\n"
	               "\tld.32\t\tv6,[v5]\n"
	               "\tmovi.32\t\tv7,$3\n"
	               "\tmovi.32\t\tv8,$4\n"
	               "[v6]\tcmov.32\t\tv9,v7,v8\n"
	               "\taddi.64\t\tv10,vFP,$offsetof(return:#5)\n"
	               "\tst.32\t\tv9,[v10]\n"
	               "\tret\t\t(#5)\n" +
	                       int_return_tail(5, 11, 12));
}

TEST_F(ShowStatementTest, StructsListMembersAndInitializersTheirEntries)
{
	expect_listing("struct s { char c; int x: 3; int y: 5; long l; };\n"
	               "static struct s v = { .x = 1, 2 };\n"
	               "static int a[3] = { [1] = 4 };\n"
	               "static char *p = \"hi\";\n"
	               "static double d = 1.5;\n",
	               "\n.align 8\n"
	               "struct s static [toplevel] v {\n"
	               "\tc:8:1 at offset 0.0\n"
	               "\tx:3:4 at offset 0.8\n"
	               "\ty:5:4 at offset 0.11\n"
	               "\tl:64:8 at offset 8.0\n"
	               "}\n"
	               " = \n"
	               "\tmovi.32\t\tv1,$1\n"
	               "\tinsert v1 at [0:8] of v\n"
	               "\tmovi.32\t\tv2,$2\n"
	               "\tinsert v2 at [0:11] of v\n"
	               ", \n.align 4\n"
	               "int static [toplevel] a[3]\n"
	               " = \n"
	               "\tmovi.32\t\tv3,$4\n"
	               "\tinsert v3 at [4:0] of a\n"
	               // The string's own symbol takes a register it does not use.
	               ", \n.align 8\n"
	               "char *static [toplevel] p\n"
	               " = \n"
	               "\tmovi.64\t\tv5,&\"hi\"\n"
	               ", \n.align 8\n"
	               "double static [toplevel] d\n"
	               " = \n"
	               "\tmovf.64\t\tv6,$1.500000e+00\n");
}

TEST_F(ShowStatementTest, StaticsByNameAddressedLocalsAtTheirFrameSlot)
{
	// A static local loads its address by name; a local whose address is
	// taken sits at the frame pointer; if/else takes two labels.
	expect_listing("int f(int c) { static int s; int t; int *q = &t; if (c) s = 1; else *q = 2;"
	               " return 0; }",
	               "\n.align 4\n"
	               "int extern [addressable] [signed] [toplevel] f( ... )\n"
	               "\taddi.64\t\tv1,vFP,$0\n"
	               "\taddi.64\t\tv2,vFP,$offsetof(q:#1)\n"
	               "\tst.64\t\tv1,[v2]\n"
	               "\taddi.64\t\tv3,vFP,$offsetof(c:#2)\n"
	               "\tld.32\t\tv4,[v3]\n"
	               "\tje\t\tv4,.L1\n"
	               "\tmovi.32\t\tv5,$1\n"
	               "\tmovi.64\t\tv6,$s\n"
	               "\tst.32\t\tv5,[v6]\n"
	               "\tjmp\t\t.L2\n"
	               ".L1:\n"
	               "\tmovi.32\t\tv7,$2\n"
	               "\taddi.64\t\tv8,vFP,$offsetof(q:#1)\n"
	               "\tld.64\t\tv9,[v8]\n"
	               "\tst.32\t\tv7,[v9]\n"
	               ".L2:\n"
	               "\tmovi.32\t\tv10,$0\n"
	               "\taddi.64\t\tv11,vFP,$offsetof(return:#3)\n"
	               "\tst.32\t\tv10,[v11]\n"
	               "\tret\t\t(#3)\n" +
	                       int_return_tail(3, 12, 13));
}

TEST_F(ShowStatementTest, KindsWithoutPseudoAssemblyWarnAndYieldNoRegister)
{
	struct row {
		expression_kind kind;
		const char *warning;
	};
	const row rows[] = {
		{ EXPR_TYPE_NAME, "unable to show type expression" },
		{ EXPR_FIELD_DESIG, "unable to show identifier expression" },
		{ EXPR_INDEX_DESIG, "unable to show index expression" },
		{ EXPR_POS, "unable to show plain initializer position expression" },
		{ EXPR_GENERIC_SEL, "unable to show generic expression" },
		{ EXPR_DEREF, "invalid expression after evaluation" },
		{ EXPR_SIZE_OF, "invalid expression after evaluation" },
		{ EXPR_ALIGN_OF, "invalid expression after evaluation" },
		{ EXPR_POINTEE_SIZE, "invalid expression after evaluation" },
		{ EXPR_OFFSET_OF, "invalid expression after evaluation" },
	};
	int stream = test_file_stream("kinds.c");
	for (const row &r : rows) {
		expression *expr = alloc_expression(test_position(stream, 3, 7), r.kind);
		expr->ctype = &int_ctype;
		testing::internal::CaptureStdout();
		testing::internal::CaptureStderr();
		int reg = show_expression(expr);
		std::string err = testing::internal::GetCapturedStderr();
		std::string out = testing::internal::GetCapturedStdout();
		EXPECT_EQ(reg, 0) << r.warning;
		EXPECT_EQ(out, "") << r.warning;
		EXPECT_EQ(err, std::string("kinds.c:3:7: warning: ") + r.warning + "\n");
	}
}

TEST_F(ShowStatementTest, AnUntypedExpressionNamesItsPosition)
{
	int stream = test_file_stream("untyped.c");
	expression *expr = alloc_expression(test_position(stream, 12, 4), EXPR_BINARY);
	testing::internal::CaptureStdout();
	int reg = show_expression(expr);
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "\tno type at untyped.c:12:4\n");
	EXPECT_EQ(reg, 0);
	EXPECT_EQ(show_expression(nullptr), 0);
	EXPECT_EQ(show_statement(nullptr), 0);
}

} // namespace
