// Statements of a function body, parsed by parse_block_items inside the
// scopes that the function-body parser opens. Each row gives the body's
// text, the shape of the statements it yields (tree_shape.h) and every
// message, as "line:column: severity: text" lines.
#include <string>

#include "driver/driver.h"
#include "target_state.h"
#include "tree_shape.h"

namespace {

struct StatementTest : Arm64Test {
	void SetUp() override
	{
		Arm64Test::SetUp();
		new_file_scope();
	}
};

struct parsed_body {
	std::string shape;
	std::string messages;
	bool not_linearizable;
};

// Parses the items of a body (the text without its braces) in a function
// named fn, as the function-body parser does, up to the end of input.
parsed_body parse_body(const char *text)
{
	reset_diagnostics();
	testing::internal::CaptureStderr();
	statement body_statement = {};
	body_statement.type = STMT_COMPOUND;
	bool not_linearizable;
	{
		function_body_scope body("fn");
		parse_block_items(source_tokens(text), &body_statement.statements);
		not_linearizable = body.function->flags & SYMBOL_NOT_LINEARIZABLE;
	}
	std::string messages = without_file_name(testing::internal::GetCapturedStderr());
	return { statement_shape(&body_statement), messages, not_linearizable };
}

struct statement_row {
	const char *text;
	const char *shape;
	const char *messages;
};

const statement_row statement_rows[] = {
	// expression statements and blocks
	{ "x;", "{(expr x)}", "" },
	{ ";", "{(expr -)}", "" },
	{ "x; y = 1;", "{(expr x) (expr (= y 1))}", "" },
	{ "{ x; { y; } }", "{{(expr x) {(expr y)}}}", "" },
	{ "{ }", "{{}}", "" },
	{ "int a; a = 1;", "{(decl a) (expr (= a 1))}", "" },
	{ "_Static_assert(1, \"ok\"); x;", "{(expr x)}", "" },
	// a missing ";" skips to the next one, which is then an empty statement
	{ "x y;", "{(expr x) (expr -)}", "1:3: error: Expected ; at end of statement\n1:3: error: got y\n" },
	{ "x", "{(expr x)}", "1:1: error: Expected ; at end of statement\n1:1: error: got end-of-input\n" },
	{ "{ x;", "{{(expr x)} (expr -)}",
	  "1:4: error: Expected } at end of compound statement\n1:4: error: got end-of-input\n" },
	// if
	{ "if (a) x;", "{(if a (expr x) -)}", "" },
	{ "if (a) x; else y;", "{(if a (expr x) (expr y))}", "" },
	{ "if (a) if (b) x; else y;", "{(if a (if b (expr x) (expr y)) -)}", "" },
	// one missing token, one message: the parse goes on silently to the ";"
	{ "if a x;", "{(if - (expr -) -) (expr -)}", "1:4: error: Expected ( after if\n1:4: error: got a\n" },
	// return
	{ "return;", "{(return -)}", "" },
	{ "return a + 1;", "{(return (+ a 1))}", "" },
	{ "return a", "{(return a)}", "1:8: error: Expected ; at end of statement\n1:8: error: got end-of-input\n" },
	// loops
	{ "while (a) x;", "{(loop - a (expr x) - -)}", "" },
	{ "do x; while (a);", "{(loop - - (expr x) - a)}", "" },
	{ "do { x; } while (a);", "{(loop - - {(expr x)} - a)}", "" },
	{ "for (;;) x;", "{(loop - - (expr x) - -)}", "" },
	{ "for (i = 0; i < n; i++) x;",
	  "{(loop (expr (= i 0)) (< i n) (expr x) (expr (post++ i)) -)}", "" },
	{ "for (int i = 0, j; i; ) ;", "{(loop (decl i j) i (expr -) - -)}", "" },
	{ "do x; (a);", "{(loop - - (expr x) - a)}", "1:7: error: expected 'while' after 'do'\n" },
	{ "for (static int i;;) ;", "{(loop (decl i) - (expr -) - -)}",
	  "1:17: error: non-local var 'i' in for-loop initializer\n" },
	{ "for (extern int i;;) ;", "{(loop (decl i) - (expr -) - -)}",
	  "1:17: error: non-local var 'i' in for-loop initializer\n" },
	// break and continue find the innermost owner
	{ "while (a) break;", "{(loop - a (goto break) - -)}", "" },
	{ "while (a) continue;", "{(loop - a (goto continue) - -)}", "" },
	{ "break;", "{empty}", "1:1: error: break/continue not in iterator scope\n" },
	{ "switch (a) { case 1: continue; }", "{(switch a {(case 1 empty)})}",
	  "1:22: error: break/continue not in iterator scope\n" },
	// switch and case labels
	{ "switch (a) { case 1: x; break; default: y; }",
	  "{(switch a {(case 1 (expr x)) (goto break) (default (expr y))})}", "" },
	{ "switch (a) { case 1 ... 3: x; }", "{(switch a {(case 1 ... 3 (expr x))})}", "" },
	{ "switch (a) default: ;", "{(switch a (default (expr -)))}", "" },
	{ "switch (a) x;", "{(switch a (expr x))}", "1:1: warning: switch with no cases\n" },
	{ "case 1: x;", "{empty (expr x)}", "1:1: error: not in switch scope\n" },
	{ "default: x;", "{empty (expr x)}", "1:1: error: not in switch scope\n" },
	{ "switch (a) { case 1 x; }", "{(switch a {(case 1 (expr -)) (expr -)})}",
	  "1:21: error: Expected : after default/case\n1:21: error: got x\n" },
	// labels and goto
	{ "l: x; goto l;", "{(label l (expr x)) (goto l)}", "" },
	{ "goto l; l: ;", "{(goto l) (label l (expr -))}", "" },
	{ "goto *p;", "{(goto * p)}", "" },
	{ "goto 1;", "{empty (expr -)}",
	  "1:6: error: Expected identifier or goto expression\n"
	  "1:6: error: Expected ; at end of statement\n1:6: error: got 1\n" },
	{ "l: x; l: y; goto l;", "{(label l (expr x)) (expr y) (goto l)}", "1:7: error: label 'l' redefined\n" },
	{ "l: __attribute__((unused)) x;", "{(label l (expr x))}", "" },
	{ "l: x;", "{(label l (expr x))}", "1:1: warning: unused label 'l'\n" },
	{ "{ l: }", "{{(label l empty)}}",
	  "1:6: warning: statement expected after label\n1:3: warning: unused label 'l'\n" },
	// block-local labels
	{ "__label__ a, b; a: goto b; b: ;", "{(label a (goto b)) (label b (expr -))}",
	  "1:11: warning: unused label 'a'\n" },   // where the label was declared
	{ "{ __label__ a; a: ; } a: goto a;", "{{(label a (expr -))} (label a (goto a))}",
	  "1:13: warning: unused label 'a'\n" },
	{ "__label__ a x;", "{(expr -)}",
	  "1:13: error: Expected ; at end of label declaration\n1:13: error: got x\n" },
	// asm
	{ "asm(\"nop\");", "{(asm \"nop\" [] [] [])}", "" },
	{ "asm volatile(\"x\" : \"=r\"(a) : [in] \"r\"(b), \"m\"(c) : \"memory\", \"cc\");",
	  "{(asm \"x\" [\"=r\"a] [[in]\"r\"b \"m\"c] [\"memory\" \"cc\"])}", "" },
	{ "asm goto(\"j\" : : : : l); l: ;", "{(asm \"j\" [] [] [] l) (label l (expr -))}", "" },
	{ "asm(\"j\" : : : \"x\" : l);", "{(asm \"j\" [] [] [\"x\"]) (expr -)}",
	  "1:19: error: Expected ) after asm\n1:19: error: got :\n" },
	{ "asm goto goto(\"j\");", "{(asm \"j\" [] [] [])}", "1:10: warning: duplicated asm modifier\n" },
	{ "asm(x);", "{(asm - [] [] [])}", "1:5: error: string literal expected for inline asm\n" },
	// checker statements
	{ "__context__(1);", "{(context - 1)}", "" },
	{ "__context__(x, -1);", "{(context x (pre- 1))}", "" },
	{ "__context__();", "{(context - -)}",
	  "1:13: error: expression expected after '('\n1:13: error: got )\n" },
	{ "__context__(x,);", "{(context x -)}",
	  "1:15: error: expression expected after ','\n1:15: error: got )\n" },
	{ "__range__(a, 0, 9);", "{(range a 0 9)}", "" },
	{ "__range__(a, 0);", "{(range a 0 -) (expr -)}",
	  "1:15: error: Expected , after low range\n1:15: error: got )\n" },
};

TEST_F(StatementTest, Rows)
{
	for (const statement_row &row : statement_rows) {
		parsed_body got = parse_body(row.text);
		EXPECT_EQ(got.shape, row.shape) << row.text;
		EXPECT_EQ(got.messages, row.messages) << row.text;
	}
}

// A label inside a statement expression cannot be reached from outside it,
// whichever of the jump and the label comes first.
TEST_F(StatementTest, LabelsInStatementExpressions)
{
	parsed_body before = parse_body("goto l; x = ({ l: 1; });");
	EXPECT_EQ(before.messages, "1:1: error: label 'l' used outside statement expression\n"
	                           "1:16:    label 'l' defined here\n");
	EXPECT_TRUE(before.not_linearizable);
	parsed_body after = parse_body("x = ({ l: 1; }); goto l;");
	EXPECT_EQ(after.messages, "1:18: error: label 'l' used outside statement expression\n"
	                          "1:8:    label 'l' defined here\n");
	EXPECT_TRUE(after.not_linearizable);
	parsed_body address = parse_body("p = &&l; x = ({ l: 1; });");
	EXPECT_EQ(address.messages, "1:5: error: label 'l' used outside statement expression\n"
	                            "1:17:    label 'l' defined here\n");
	parsed_body inside = parse_body("l: x = ({ goto l; 1; });");
	EXPECT_EQ(inside.messages, "");
	EXPECT_FALSE(inside.not_linearizable);
}

// Jump targets, labels and case symbols join the function's symbol list;
// address-taken labels and computed gotos are collected for the body.
TEST_F(StatementTest, CollectedSymbols)
{
	reset_diagnostics();
	function_body_scope body("fn");
	statement_list items = {};
	parse_block_items(source_tokens("l: p = &&l; goto *p; switch (a) { case 1: ; }"), &items);
	EXPECT_EQ(ptr_list_size(body.symbols), 4);   // l, the switch's break and case, case 1
	EXPECT_EQ(ptr_list_size(label_address_list), 1);
	EXPECT_EQ(ptr_list_size(computed_goto_list), 1);
	symbol *label = first_entry(label_address_list);
	EXPECT_TRUE(label->ctype.modifiers & MOD_ADDRESSABLE);
	statement *sw = entry_at(items, 2);
	ASSERT_EQ(sw->type, STMT_SWITCH);
	EXPECT_EQ(sw->switch_cases->statement, sw);
	symbol *case_symbol = first_entry(sw->switch_cases->symbols);
	EXPECT_EQ(case_symbol->statement->type, STMT_CASE);
	EXPECT_EQ(case_symbol->statement->case_label, case_symbol);
}

// Outside a function body there are no labels; a return there has no
// target and ends the run.
TEST_F(StatementTest, OutsideFunctionBody)
{
	reset_diagnostics();
	testing::internal::CaptureStderr();
	expression *expr = nullptr;
	parse_expression(source_tokens("({ l: 1; goto m; for (;;) break; 2; })"), &expr);
	std::string messages = without_file_name(testing::internal::GetCapturedStderr());
	EXPECT_EQ(messages, "1:4: error: label outside of function\n"
	                    "1:15: error: label outside of function\n");
	EXPECT_EQ(expression_shape(expr), "(paren (stmt {(expr 1) empty (loop - - (goto break) - -) (expr 2)}))");

	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			expression *e = nullptr;
			parse_expression(source_tokens("({ return 1; })"), &e);
		},
		testing::ExitedWithCode(1), "internal error: return without a function target");
}

std::string repeated(const std::string &piece, int count)
{
	std::string text;
	for (int i = 0; i < count; i++)
		text += piece;
	return text;
}

// Nested statements of any kind end the run at the limit instead of
// exhausting the stack.
TEST_F(StatementTest, DepthLimit)
{
	std::string ifs = repeated("if (a) ", 200) + "x;";
	EXPECT_EQ(parse_body(ifs.c_str()).messages, "");
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	const int deep = 100000;
	const std::string too_deep[] = {
		repeated("if (a) ", deep) + "x;",
		repeated("{ ", deep) + repeated("} ", deep),
		repeated("while (a) ", deep) + ";",
		repeated("x = ({ ", deep) + "1;" + repeated(" });", deep),
		repeated("if (a) x; else { ", deep) + repeated("} ", deep),
	};
	for (const std::string &text : too_deep)
		EXPECT_EXIT(
			{
				function_body_scope body("fn");
				statement_list items = {};
				parse_block_items(source_tokens(text.c_str()), &items);
			},
			testing::ExitedWithCode(1), "error: (statement|expression) too deeply nested");
}

// The arms of an else-if chain and the statements after stacked labels
// continue a chain; they are parsed one level further down each, up to
// MAX_TREE_HEIGHT levels, but do not count as nesting.
TEST_F(StatementTest, ChainsAreNotNesting)
{
	const int length = 100000;
	std::string else_ifs = "if (a) x;" + repeated(" else if (a) x;", length - 1);
	std::string labels;
	for (int i = 0; i < length; i++)
		labels += "l" + std::to_string(i) + ": __attribute__((unused)) ";
	labels += ";";
	std::string cases = "switch (a) { " + repeated("case 1: ", length) + "default: ; }";
	struct chain_row {
		const std::string &text;
		statement_kind link_type;
		int links;
	};
	const chain_row rows[] = {
		{ else_ifs, STMT_IF, length },
		{ labels, STMT_LABEL, length },
		{ cases, STMT_CASE, length + 1 },
	};
	for (const chain_row &row : rows) {
		reset_diagnostics();
		testing::internal::CaptureStderr();
		statement_list items = {};
		run_with_large_stack([&] {
			function_body_scope body("fn");
			parse_block_items(source_tokens(row.text.c_str()), &items);
			return 0;
		});
		std::string messages = testing::internal::GetCapturedStderr();
		ASSERT_EQ(ptr_list_size(items), 1) << row.text.substr(0, 20);
		statement *stmt = first_entry(items);
		if (stmt->type == STMT_SWITCH)
			stmt = first_entry(stmt->switch_body->statements);
		int links = 0;
		while (stmt && stmt->type == row.link_type) {
			links++;
			stmt = stmt->type == STMT_IF ? stmt->else_statement
			     : stmt->type == STMT_LABEL ? stmt->label_statement : stmt->case_statement;
		}
		EXPECT_EQ(links, row.links) << row.text.substr(0, 20);
		// A case label repeated is no error to the parser.
		EXPECT_EQ(messages, "") << row.text.substr(0, 20);
	}

	GTEST_FLAG_SET(death_test_style, "threadsafe");
	std::string too_long = "switch (a) { " + repeated("default: ", MAX_TREE_HEIGHT) + "; }";
	EXPECT_EXIT(run_with_large_stack([&] {
		            function_body_scope body("fn");
		            statement_list items = {};
		            parse_block_items(source_tokens(too_long.c_str()), &items);
		            return 0;
	            }),
	            testing::ExitedWithCode(1), "error: statement too long");
}

} // namespace
