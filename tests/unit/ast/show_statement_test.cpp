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

// Replaces each "#" followed by digits with "#k", where k counts the distinct digit strings in
// order of first appearance; text between matches is copied unchanged. For "ld [#1487] .L#90
// (#1487)" the result is "ld [#1] .L#2 (#1)". Register names such as "v12" and plain labels such
// as ".L3" carry no "#" and pass through as they are.
std::string renumber_symbols(const std::string &text)
{
	// Built once and reused across calls. Group 1 is the digit run, so m[1] is the map key and
	// m[0] is the whole span to replace.
	static const std::regex number("#([0-9]+)");
	std::map<std::string, int> seen;
	std::string result;
	auto last = text.cbegin();
	for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
		const std::smatch &m = *it;
		result.append(last, m[0].first);
		// The size is read before emplace inserts, so a new key gets one more than the number of
		// keys already seen. An existing key is left as it was and keeps its first number.
		auto found = seen.emplace(m[1].str(), int(seen.size()) + 1).first;
		result += "#" + std::to_string(found->second);
		last = m[0].second;
	}
	// Appends whatever follows the last match; text with no match at all is copied whole.
	result.append(last, text.cend());
	return result;
}

// Runs Arm64Test's set-up first, then clears diagnostics and opens a new file scope before each
// case parses its text.
struct ShowStatementTest : Arm64Test {
	void SetUp() override
	{
		Arm64Test::SetUp();
		reset_diagnostics();
		new_file_scope();
	}
};

// Parses and checks `text`, expands its symbols when asked (inlining),
// prints them with show_symbol_list and expects `expected` on standard
// output.
void expect_listing(const char *text, const std::string &expected, bool expand = false)
{
	// The threadsafe style runs the death-test body in a newly started copy of the test binary.
	// That is what makes every listing's register, label and symbol counters count from start-up
	// rather than from earlier cases.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// Inside the child, stderr is captured and dropped while parsing and evaluating, so warnings
	// do not reach the exit check. Stdout is flushed before it is read back, so buffered lines are
	// included, and symbol numbers are renumbered before comparing. The empty matcher accepts any
	// stderr, so only the exit code decides the result.
	EXPECT_EXIT(
		{
			symbol_list list{};
			token *tok = source_tokens(text);
			testing::internal::CaptureStderr();
			while (token_type_of(tok) != TOKEN_END_OF_INPUT)
				tok = external_declaration(tok, &list, nullptr);
			evaluate_symbol_list(list);
			if (expand)
				for (symbol *sym : list)
					expand_symbol_definition(sym);
			testing::internal::GetCapturedStderr();
			testing::internal::CaptureStdout();
			show_symbol_list(list);
			fflush(stdout);
			std::string got = renumber_symbols(testing::internal::GetCapturedStdout());
			if (got != expected) {
				// A mismatch writes both texts to stderr, where gtest shows them as the child's
				// output. It then exits with 1, so ExitedWithCode(0) fails.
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
	// For int_return_tail(3, 8, 9) this gives ".L#3:", an addi.64 of v8 to the slot of return:#3,
	// an ld.32 of v9 from [v8], "mov.32 retval,9" and "ret". Listings that return long write their
	// tail out in full, since this one uses 32-bit loads and moves.
	std::string t = "#" + std::to_string(target);
	std::string a = std::to_string(address), v = std::to_string(value);
	return ".L" + t + ":\n\taddi.64\t\tv" + a + ",vFP,$offsetof(return:" + t + ")\n\tld.32\t\tv" + v +
	       ",[v" + a + "]\n\tmov.32\t\tretval," + v + "\n\tret\n";
}

// v2 holds i's old value and is what a receives, while v3 is the stored sum. The prefix form
// reuses v6 for its load, add and store. The return symbol is #3 because i and a were named first,
// and the tail's registers continue at v8 and v9 after v7.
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

// A signed char widens with sext8.64 and an unsigned char with a 64-bit mask of 255. The int
// stored into a char goes straight out with st.8 from its 32-bit register. The listing is aligned
// to 8 because f returns long, and its return tail is spelled out because the load and move there
// are 64-bit.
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

// Symbols are numbered across both functions: g's parameter x is #4, distinct from f's #1, and g's
// return symbol is #5. In f, break leaves through the loop's own symbol label .L#2, while the if
// inside uses the plain label .L2. Each later symbol's listing is preceded by ", ".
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

// Each push takes the width of its argument's type, so 3L is pushed with push.64 and the ints with
// push.32. The call's result is then copied out of retval into a fresh register, v4.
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

// The table maps each case to a symbol label and prints a range as "3 .. 5". The break in the
// range case jumps to .L#6, the label after the switch, and the empty default at .L#4 falls
// through to it. Both return statements store into the one return slot, #5. The conditional
// evaluates both arms into v7 and v8 and picks one with a cmov guarded by [v6].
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

// Each member prints as name:bits:alignment at offset byte.bit. x sits after the 8 bits of c at
// 0.8, y after x's 3 bits at 0.8 + 3 = 0.11, and l at byte 8. After .x the next positional value
// goes to y, hence [0:11]. In the array, [1] lands at byte 1 × 4 = 4. The double prints in
// exponent form.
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

// t's address is vFP plus 0, a fixed frame slot with no offsetof, and the static s is reached
// through its name. Neither gets a #number, so q is #1 and c is #2. The if jumps to .L1 for the
// else branch, and the then branch jumps past it to .L2.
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

// &&here loads the label symbol .L#1, which is also printed where here: stands. The for loop jumps
// to its exit .L1 at once, yet its body at .L2 is still listed. continue jumps to .L#4, the loop's
// continue label, which is placed before the back jump to .L3. f has no return statement, so the
// return symbol first appears in the tail, as #5.
TEST_F(ShowStatementTest, LabelsComputedGotosAndConstantLoopConditions)
{
	// A label address and a label share the label's name; for (;0;) jumps
	// to its exit at once; do ... while (1) jumps back with no test, past
	// the continue label that a continue uses.
	expect_listing("int f(int a) { void *t = &&here; here: for (; 0;) a--;"
	               " do { if (a) continue; a--; } while (1); goto *t; }",
	               "\n.align 4\n"
	               "int extern [addressable] [signed] [toplevel] f( ... )\n"
	               "\tmovi.64\t\tv1,.L#1\n"
	               "\taddi.64\t\tv2,vFP,$offsetof(t:#2)\n"
	               "\tst.64\t\tv1,[v2]\n"
	               ".L#1:\n"
	               "\tjmp\t\t.L1\n"
	               ".L2:\n"
	               "\taddi.64\t\tv3,vFP,$offsetof(a:#3)\n"
	               "\tld.32\t\tv4,[v3]\n"
	               "\tsub.32\t\tv5,v4,$1\n"
	               "\tst.32\t\tv5,[v3]\n"
	               "\tjmp\t\t.L2\n"
	               ".L1:\n"
	               ".L3:\n"
	               "\taddi.64\t\tv6,vFP,$offsetof(a:#3)\n"
	               "\tld.32\t\tv7,[v6]\n"
	               "\tje\t\tv7,.L4\n"
	               "\tgoto\t\t.L#4\n"
	               ".L4:\n"
	               "\taddi.64\t\tv8,vFP,$offsetof(a:#3)\n"
	               "\tld.32\t\tv9,[v8]\n"
	               "\tsub.32\t\tv10,v9,$1\n"
	               "\tst.32\t\tv10,[v8]\n"
	               ".L#4:\n"
	               "\tjmp\t\t.L3\n"
	               "\taddi.64\t\tv11,vFP,$offsetof(t:#2)\n"
	               "\tld.64\t\tv12,[v11]\n"
	               "\tgoto\t\t*v12\n" +
	                       int_return_tail(5, 13, 14));
}

// The final argument true runs expand_symbol_definition on each symbol, which inlines the call to
// sq; only f gets a listing. The comma drops the value of a-- and takes q from the statement
// expression, which is stored back to a. The inlined body has its own return symbol #4, and its
// loaded value v20 is pushed as p's argument. One int pushed means 4 bytes come off the stack.
TEST_F(ShowStatementTest, SequencesStatementExpressionsIndirectCallsAndInlinedBodies)
{
	// a-- yields the old value and stores the one a sub made; a comma
	// yields its right side; a statement expression its last statement;
	// an inlined body stores its arguments, then sits between begin_inline
	// and end_inlined; a call through a pointer calls the loaded register.
	expect_listing("static inline int sq(int v) { return v * v; }\n"
	               "int f(int a, int (*p)(int)) { asm(\"nop\"); a = (a--, ({ int q = a; q; }));"
	               " return p(sq(a)); }",
	               "\n.align 4\n"
	               "int extern [addressable] [signed] [toplevel] f( ... )\n"
	               "\tasm( .... )\n"
	               "\taddi.64\t\tv1,vFP,$offsetof(a:#1)\n"
	               "\tld.32\t\tv2,[v1]\n"
	               "\tsub.32\t\tv3,v2,$1\n"
	               "\tst.32\t\tv3,[v1]\n"
	               "\taddi.64\t\tv4,vFP,$offsetof(a:#1)\n"
	               "\tld.32\t\tv5,[v4]\n"
	               "\taddi.64\t\tv6,vFP,$offsetof(q:#2)\n"
	               "\tst.32\t\tv5,[v6]\n"
	               "\taddi.64\t\tv7,vFP,$offsetof(q:#2)\n"
	               "\tld.32\t\tv8,[v7]\n"
	               "\taddi.64\t\tv9,vFP,$offsetof(a:#1)\n"
	               "\tst.32\t\tv8,[v9]\n"
	               "\taddi.64\t\tv10,vFP,$offsetof(a:#1)\n"
	               "\tld.32\t\tv11,[v10]\n"
	               "\taddi.64\t\tv12,vFP,$offsetof(v:#3)\n"
	               "\tst.32\t\tv11,[v12]\n"
	               "\tbegin_inline \tsq\n"
	               "\taddi.64\t\tv13,vFP,$offsetof(v:#3)\n"
	               "\tld.32\t\tv14,[v13]\n"
	               "\taddi.64\t\tv15,vFP,$offsetof(v:#3)\n"
	               "\tld.32\t\tv16,[v15]\n"
	               "\tmul.32\t\tv17,v14,v16\n"
	               "\taddi.64\t\tv18,vFP,$offsetof(return:#4)\n"
	               "\tst.32\t\tv17,[v18]\n"
	               "\tret\t\t(#4)\n"
	               ".L#4:\n"
	               "\taddi.64\t\tv19,vFP,$offsetof(return:#4)\n"
	               "\tld.32\t\tv20,[v19]\n"
	               "\tend_inlined\tsq\n"
	               "\tpush.32\t\tv20\n"
	               "\taddi.64\t\tv21,vFP,$offsetof(p:#5)\n"
	               "\tld.64\t\tv22,[v21]\n"
	               "\tcall\t\t*v22\n"
	               "\tadd.64\t\tvSP,vSP,$4\n"
	               "\tmov.32\t\tv23,retval\n"
	               "\taddi.64\t\tv24,vFP,$offsetof(return:#6)\n"
	               "\tst.32\t\tv23,[v24]\n"
	               "\tret\t\t(#6)\n" +
	                       int_return_tail(6, 25, 26),
	               true);
}

// Builds an int literal node directly, without parsing, to feed show_expression and initializer
// entries.
expression *int_constant(position pos, uint64_t value)
{
	expression *expr = alloc_expression(pos, EXPR_INTEGER);
	expr->ctype = &int_ctype;
	expr->value = value;
	return expr;
}

// Formats register n as it appears in the listings: reg(12) is "v12".
std::string reg(int n) { return "v" + std::to_string(n); }

// Runs in the test process itself, so the register counter carries over from earlier work, and the
// expected text is derived from the register show_expression returns. If 12 is returned, a binary
// row expects movi.32 v10,$5, movi.32 v11,$7 and then, for instance, add.32 v12,v10,v11. The name
// column is the exact mnemonic expected, whether a word such as mod or the operator's own
// spelling.
TEST_F(ShowStatementTest, OperatorsAreNamedByTheirTablesElseByTheirSpelling)
{
	struct row {
		expression_kind kind;
		int op;
		const char *name;
	};
	const row rows[] = {
		{ EXPR_BINARY, '%', "mod" },     { EXPR_BINARY, '&', "and" },
		{ EXPR_BINARY, '*', "mul" },     { EXPR_BINARY, '+', "add" },
		{ EXPR_BINARY, '-', "sub" },     { EXPR_BINARY, '/', "div" },
		{ EXPR_BINARY, '^', "xor" },     { EXPR_BINARY, '|', "lor" },
		{ EXPR_BINARY, SPECIAL_LESS_LESS, "<<" },
		{ EXPR_COMPARISON, '<', "<" },   { EXPR_COMPARISON, SPECIAL_NOT_EQUAL, "!=" },
		{ EXPR_LOGIC, SPECIAL_AMP_AMP, "&&" },
		{ EXPR_PREFIX, '!', "nonzero" }, { EXPR_PREFIX, '-', "neg" },
		{ EXPR_PREFIX, '~', "not" },     { EXPR_PREFIX, '+', "+" },
	};
	position pos = test_position(test_file_stream("operators.c"), 1, 1);
	for (const row &r : rows) {
		expression *expr = alloc_expression(pos, r.kind);
		expr->ctype = &int_ctype;
		expr->op = r.op;
		// Prefix nodes read only operand; the other kinds read left and right.
		if (r.kind == EXPR_PREFIX) {
			expr->operand = int_constant(pos, 5);
		} else {
			expr->left = int_constant(pos, 5);
			expr->right = int_constant(pos, 7);
		}
		testing::internal::CaptureStdout();
		int result = show_expression(expr);
		std::string out = testing::internal::GetCapturedStdout();
		std::string expected;
		if (r.kind == EXPR_PREFIX) {
			// A prefix row uses two registers: the constant's, and the result one above it.
			expected = "\tmovi.32\t\t" + reg(result - 1) + ",$5\n\t" + r.name + ".32\t\t" +
			           reg(result) + "," + reg(result - 1) + "\n";
		} else {
			expected = "\tmovi.32\t\t" + reg(result - 2) + ",$5\n\tmovi.32\t\t" + reg(result - 1) +
			           ",$7\n\t" + r.name + ".32\t\t" + reg(result) + "," + reg(result - 2) + "," +
			           reg(result - 1) + "\n";
		}
		EXPECT_EQ(out, expected) << r.name;
	}
}

TEST_F(ShowStatementTest, InitializerEntriesAndSlices)
{
	// Designators print their place and then their entry; a positioned
	// value whose type is missing has bit offset -1 (and no register); an
	// entry without a type prints nothing; any other entry is stored at
	// the object's address. A slice names its base, then its own register.
	position pos = test_position(test_file_stream("entries.c"), 2, 3);
	// The object is static, so each stored entry reaches it by name as $obj.
	symbol *object = alloc_symbol(pos, SYM_NODE);
	object->ident = built_in_ident("obj");
	object->ctype.modifiers = MOD_STATIC;

	expression *field = alloc_expression(pos, EXPR_FIELD_DESIG);
	field->field_ident = built_in_ident("m");
	field->field_init = int_constant(pos, 1);
	expression *index = alloc_expression(pos, EXPR_INDEX_DESIG);
	index->index_first = 2;
	index->index_last = 4;
	index->index_init = int_constant(pos, 3);
	expression *untyped_pos = alloc_expression(pos, EXPR_POS);
	// This entry's value has no ctype. It is what prints the "no type at entries.c:2:3" line,
	// after which the insert names register 0 and bit offset -1. The fully untyped entry added
	// last prints nothing.
	untyped_pos->pos_offset = 8;
	untyped_pos->pos_value = alloc_expression(pos, EXPR_INTEGER);
	expression *untyped = alloc_expression(pos, EXPR_INTEGER);
	// An init list nested inside the outer list; its index designator prints in line among the
	// outer entries.
	expression *nested = alloc_expression(pos, EXPR_INIT_LIST);
	nested->ctype = &int_ctype;
	add_ptr_list(&nested->entries, index);
	expression *list = alloc_expression(pos, EXPR_INIT_LIST);
	list->ctype = &int_ctype;
	add_ptr_list(&list->entries, field);
	add_ptr_list(&list->entries, nested);
	add_ptr_list(&list->entries, untyped_pos);
	add_ptr_list(&list->entries, untyped);

	testing::internal::CaptureStdout();
	// Showing a throwaway constant reveals the current register number, so first is the next
	// register the initializer will use.
	int first = show_expression(int_constant(pos, 0)) + 1;
	show_initializer_expr(list, object);
	std::string out = testing::internal::GetCapturedStdout();
	EXPECT_EQ(out, "\tmovi.32\t\t" + reg(first - 1) + ",$0\n"
	               " AT 'm':\n"
	               "\tmovi.32\t\t" + reg(first) + ",$1\n"
	               "\tmovi.64\t\t" + reg(first + 1) + ",$obj\n"
	               "\tst.32\t\t" + reg(first) + ",[" + reg(first + 1) + "]\n"
	               " AT '2..4:\n"
	               "\tmovi.32\t\t" + reg(first + 2) + ",$3\n"
	               "\tmovi.64\t\t" + reg(first + 3) + ",$obj\n"
	               "\tst.32\t\t" + reg(first + 2) + ",[" + reg(first + 3) + "]\n"
	               "\tno type at entries.c:2:3\n"
	               "\tinsert v0 at [8:-1] of obj\n");

	// The base constant lands in result-1 and the slice's own register is result, one above it.
	// The 5 printed last is the slice's bit.
	expression *slice = alloc_expression(pos, EXPR_SLICE);
	slice->ctype = &int_ctype;
	slice->slice_base = int_constant(pos, 9);
	slice->slice_bit = 5;
	testing::internal::CaptureStdout();
	int result = show_expression(slice);
	EXPECT_EQ(testing::internal::GetCapturedStdout(),
	          "\tmovi.32\t\t" + reg(result - 1) + ",$9\n\tslice.32\t\t" + reg(result - 1) + "," +
	                  reg(result) + ",5\n");
}

// Shown on its own, outside an initializer, each kind here prints nothing to stdout, warns on
// stderr at its node's position and returns 0. Designators and positions do print when they occur
// inside an initializer list, as the previous case shows.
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

// A node with no ctype reports its position on stdout rather than as a warning, and returns 0.
// Null expressions and statements also return 0.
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
