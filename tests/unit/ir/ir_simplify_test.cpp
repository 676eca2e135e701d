// The simplifier's rules, each row a small computation built by hand and
// the expression it settles into after sweeps to a fixed point.
#include <functional>

#include "ir_simplify_support.h"

namespace {

// Short alias so each row builder below can take the function under construction as `F &`.
typedef ir_function F;

// One row for check_rows: a label reported on failure, a builder that adds instructions to a fresh
// function and returns the value to check, and the text that value must print as after the
// simplifier has run. Expected text shows the printing scheme: `op.W(args)` for operations,
// `setXX.R[W]` for comparisons (result width R, operand width W), `conv.T[S]` for conversions
// (target T, source S), and constants with a `$`. In rows whose label says "stays", the output is
// the input as written.
struct rule_row {
	const char *what;
	// Held as std::function so capture-free lambdas can sit in static arrays. The builder gets the
	// function by reference because it appends instructions to it.
	std::function<pseudo_t(F &)> build;
	const char *expected;
};

// Each row gets a fresh F, so no instruction or register from one row can feed the next. A failing
// row reports its label through the EXPECT stream, and the loop carries on with the remaining
// rows.
void check_rows(const rule_row *rows, size_t count)
{
	for (size_t i = 0; i < count; i++) {
		const rule_row &row = rows[i];
		F f;
		// keep runs before run, and its instruction pointer is what kept reads afterwards. The
		// check therefore sees whatever the simplifier left in place of the built value, not the
		// value the builder returned.
		instruction *store = f.keep(row.build(f));
		f.run();
		EXPECT_EQ(f.kept(store), row.expected) << row.what;
	}
}

// The count is taken from sizeof, so the argument must be the array itself. A pointer or a
// function parameter would give a wrong count with no error.
#define CHECK_ROWS(rows) check_rows(rows, sizeof rows / sizeof rows[0])

// k0 is built once at namespace scope; k builds any other constant through the same
// intern_constant_pseudo call.
const pseudo_t k0 = intern_constant_pseudo(0);
// Takes int64_t, so a row value such as 0xffffffff arrives as a positive 64-bit number, not as -1.
// Rows like "x * -1" at 32 bits rely on the simplifier reading only the bits inside the
// operation's width.
pseudo_t k(int64_t v) { return intern_constant_pseudo(v); }

// Exercises fold_constant_operation on its own, with no function or sweep. Each row gives an
// opcode, width, two constants and the printed result, or null where folding must decline. Traces:
// ADD.8 of 0xff and 1 is 0x100, which wraps to $0 at 8 bits; SUB.8 of 0 and 1 is -1, printed $255.
// Null rows cover division or modulo by zero, signed INT64_MIN by -1, shifts by the full width,
// FADD, SELECT, and the widths 0 and 65.
TEST(IrFold, ConstantOperations)
{
	// Result text follows the width. ASR.32 of 0x80000000 by 31 prints $0xffffffff, while ASR.64
	// of INT64_MIN by 63 prints $-1. Unary NOT and NEG rows give 0 as the second value.
	struct row {
		int opcode;
		uint32_t width;
		int64_t a, b;
		const char *expected;   // null: no result
	} rows[] = {
		{ OP_ADD, 8, 0xff, 1, "$0" },
		{ OP_SUB, 8, 0, 1, "$255" },
		{ OP_SUB, 64, INT64_MIN, 1, "$0x7fffffffffffffff" },
		{ OP_MUL, 8, 0x10, 0x10, "$0" },
		{ OP_MUL, 64, -1, -1, "$1" },
		{ OP_DIVU, 32, 7, 0, nullptr },
		{ OP_MODU, 32, 7, 0, nullptr },
		{ OP_DIVU, 8, 0xff, 2, "$127" },
		{ OP_DIVS, 8, 0xff, 2, "$0" },
		{ OP_DIVS, 8, 0xf9, 2, "$253" },     // -7 / 2 = -3
		{ OP_MODS, 8, 0xf9, 2, "$255" },     // -7 % 2 = -1
		{ OP_DIVS, 8, 0x80, 0xff, "$128" },  // the minimum over -1 wraps to itself
		{ OP_MODS, 8, 0x80, 0xff, "$0" },
		{ OP_DIVS, 64, INT64_MIN, -1, nullptr },
		{ OP_MODS, 64, INT64_MIN, -1, nullptr },
		{ OP_DIVS, 32, 5, 0, nullptr },
		{ OP_LSR, 32, 0x80000000, 31, "$1" },
		{ OP_LSR, 32, 1, 32, nullptr },
		{ OP_LSR, 64, 1, 64, nullptr },
		{ OP_ASR, 32, 0x80000000, 31, "$0xffffffff" },
		{ OP_ASR, 64, INT64_MIN, 63, "$-1" },
		{ OP_SHL, 64, -1, 63, "$0x8000000000000000" },
		{ OP_SHL, 8, 0x81, 1, "$2" },
		{ OP_SHL, 8, 1, 8, nullptr },
		{ OP_AND, 16, 0xff0f, 0x0ff0, "$0xf00" },
		{ OP_OR, 8, 0x0f, 0xf0, "$255" },
		{ OP_XOR, 8, 0xff, 0x0f, "$240" },
		{ OP_SETLT, 8, 0x80, 0x01, "$1" },   // 0x80 is negative at 8 bits
		{ OP_SETB, 8, 0x80, 0x01, "$0" },
		{ OP_SETGE, 32, 5, 5, "$1" },
		{ OP_SETGT, 32, 0xffffffff, 0, "$0" },
		{ OP_SETBE, 32, 0xffffffff, 0, "$0" },
		{ OP_SETAE, 32, 0xffffffff, 0, "$1" },
		{ OP_SETA, 32, 2, 1, "$1" },
		{ OP_SETLE, 32, 2, 1, "$0" },
		{ OP_SETEQ, 8, 0x1ff, 0xff, "$1" },   // bits above the width do not count
		{ OP_SETNE, 8, 0x1ff, 0xff, "$0" },
		{ OP_NOT, 8, 0x0f, 0, "$240" },
		{ OP_NEG, 8, 1, 0, "$255" },
		{ OP_FADD, 32, 1, 2, nullptr },
		{ OP_SELECT, 32, 1, 2, nullptr },
		{ OP_ADD, 0, 1, 2, nullptr },
		{ OP_ADD, 65, 1, 2, nullptr },
	};
	// The label is the opcode's name, a dot and the width, for example "divs.8".
	for (const row &r : rows) {
		// Both operands are made through k, so each row's a and b go in as constant pseudos.
		pseudo_t result = fold_constant_operation(r.opcode, r.width, k(r.a), k(r.b));
		std::string what = std::string(opcode_names[r.opcode]) + "." + std::to_string(r.width);
		// Three outcomes: null expected and null got; a value expected but none got, reported with
		// ADD_FAILURE so pseudo_text is never given a null; otherwise the printed texts must
		// match.
		if (!r.expected)
			EXPECT_EQ(result, nullptr) << what;
		else if (!result)
			ADD_FAILURE() << what << " gave no result";
		else
			EXPECT_STREQ(pseudo_text(result), r.expected) << what;
	}
}

// Operands are put in a fixed order: a constant goes right, arguments go by number, an instruction
// result goes before an argument, and results and symbols go by creation. Swapping a comparison
// also flips its sense: 5 < x becomes x > 5. Constant chains merge: at 8 bits, (a8 + 250) + 10
// gives 260, which wraps to 4. NOT and NEG are pushed into their operand by not v = -v - 1. For
// example, not (x + 5) = -x - 6, and -6 at 32 bits is 0xfffffffa; neg (not x) = x + 1.
TEST(IrSimplify, CanonicalOrderAssociationAndUnaryOperations)
{
	static const rule_row rows[] = {
		{ "constant to the right", [](F &f) { return f.op(OP_ADD, k(5), f.x); }, "add.32(x, $5)" },
		{ "arguments by number", [](F &f) { return f.op(OP_MUL, f.y, f.x); }, "mul.32(x, y)" },
		{ "register before argument", [](F &f) { return f.op(OP_AND, f.x, f.op(OP_MUL, f.y, f.z)); },
		  "and.32(mul.32(y, z), x)" },
		{ "registers by number",
		  [](F &f) {
			  // first is built before second, so it is the earlier register. The xor takes them
			  // reversed, and the expected text puts first back in front.
			  pseudo_t first = f.op(OP_MUL, f.x, f.y), second = f.op(OP_MUL, f.y, f.z);
			  return f.op(OP_XOR, second, first);
		  },
		  "xor.32(mul.32(x, y), mul.32(y, z))" },
		{ "symbols by creation",
		  [](F &f) {
			  // g1 is created before g2 and passed second. The output restores creation order, and
			  // the 64 passed to cmp appears as the bracketed operand width while the result stays
			  // 32 bits.
			  pseudo_t g1 = f.global("g1"), g2 = f.global("g2");
			  return f.cmp(OP_SETEQ, 64, g2, g1);
		  },
		  "seteq.32[64](g1, g2)" },
		{ "comparison swapped", [](F &f) { return f.cmp(OP_SETLT, 32, k(5), f.x); }, "setgt.32[32](x, $5)" },
		{ "unsigned comparison swapped", [](F &f) { return f.cmp(OP_SETBE, 32, f.y, f.x); }, "setae.32[32](x, y)" },
		{ "(x + 3) + 4", [](F &f) { return f.op(OP_ADD, f.op(OP_ADD, f.x, k(3)), k(4)); }, "add.32(x, $7)" },
		{ "(x * 3) * 4", [](F &f) { return f.op(OP_MUL, f.op(OP_MUL, f.x, k(3)), k(4)); }, "mul.32(x, $12)" },
		{ "(x & 0xf0) & 0x3c", [](F &f) { return f.op(OP_AND, f.op(OP_AND, f.x, k(0xf0)), k(0x3c)); },
		  "and.32(x, $48)" },
		{ "(x ^ 5) ^ 5", [](F &f) { return f.op(OP_XOR, f.op(OP_XOR, f.x, k(5)), k(5)); }, "x" },
		{ "(x + 250) + 10 at 8 bits", [](F &f) { return f.op(OP_ADD, 8, f.op(OP_ADD, 8, f.a8, k(250)), k(10)); },
		  "add.8(a8, $4)" },
		{ "(x + g) + 4: the integer moves inward",
		  [](F &f) { return f.op(OP_ADD, 64, f.op(OP_ADD, 64, f.w64, f.global("g")), k(4)); },
		  "add.64(add.64(w64, $4), g)" },
		{ "((x + g) + 4) + 5",
		  [](F &f) {
			  // inner is the register w64 + g. Adding 4 and then 5 merges into one constant next
			  // to w64, giving (w64 + 9) + g. This is the same shape the two neighbouring rows
			  // settle into.
			  pseudo_t inner = f.op(OP_ADD, 64, f.w64, f.global("g"));
			  return f.op(OP_ADD, 64, f.op(OP_ADD, 64, inner, k(4)), k(5));
		  },
		  "add.64(add.64(w64, $9), g)" },
		{ "(x + 4) + g stays", [](F &f) { return f.op(OP_ADD, 64, f.op(OP_ADD, 64, f.w64, k(4)), f.global("g")); },
		  "add.64(add.64(w64, $4), g)" },
		{ "not of a constant", [](F &f) { return f.op(OP_NOT, 8, k(5)); }, "$250" },
		{ "neg of a constant", [](F &f) { return f.op(OP_NEG, 8, k(1)); }, "$255" },
		{ "not (x + 5)", [](F &f) { return f.op(OP_NOT, f.op(OP_ADD, f.x, k(5))); }, "sub.32($0xfffffffa, x)" },
		{ "not (7 - y)", [](F &f) { return f.op(OP_NOT, f.op(OP_SUB, k(7), f.y)); }, "add.32(y, $0xfffffff8)" },
		{ "not (x ^ 5)", [](F &f) { return f.op(OP_NOT, f.op(OP_XOR, f.x, k(5))); }, "xor.32(x, $0xfffffffa)" },
		{ "not not x", [](F &f) { return f.op(OP_NOT, f.op(OP_NOT, f.x)); }, "x" },
		{ "not neg x", [](F &f) { return f.op(OP_NOT, f.op(OP_NEG, f.x)); }, "add.32(x, $0xffffffff)" },
		{ "neg (x + 5)", [](F &f) { return f.op(OP_NEG, f.op(OP_ADD, f.x, k(5))); }, "sub.32($0xfffffffb, x)" },
		{ "neg (x - y)", [](F &f) { return f.op(OP_NEG, f.op(OP_SUB, f.x, f.y)); }, "sub.32(y, x)" },
		{ "neg not x", [](F &f) { return f.op(OP_NEG, f.op(OP_NOT, f.x)); }, "add.32(x, $1)" },
		{ "neg neg x", [](F &f) { return f.op(OP_NEG, f.op(OP_NEG, f.x)); }, "x" },
		{ "not (x * 5) stays", [](F &f) { return f.op(OP_NOT, f.op(OP_MUL, f.x, k(5))); }, "not.32(mul.32(x, $5))" },
	};
	// Every row above goes through check_rows and the full sweep, not a single rewrite.
	CHECK_ROWS(rows);
}

// Conversions and the rules that see through them. Traces: trunc.8 of x & 0x13f keeps only the low
// byte of the mask, 0x3f = 63. sext of b8 & 0x3f equals zext because the mask clears the sign bit
// 0x80. sext.32 of the low byte of x lsr 24 is asr x, 24, because that byte is exactly x's top
// byte; with 20 it is not, so the chain stays. trunc.8 of (x | 0xff00) lsr 8 has all eight bits
// set, giving $255. The subtraction rows cancel a shared addend, and x - (-z) becomes x + z.
TEST(IrSimplify, ConversionsAndOtherOpcodes)
{
	static const rule_row rows[] = {
		{ "symbol address", [](F &f) { return f.conv(OP_SYMADDR, 64, 0, f.global("g")); }, "g" },
		{ "pointer to integer", [](F &f) { return f.conv(OP_PTRTU, 64, 64, f.w64); }, "w64" },
		{ "integer to pointer", [](F &f) { return f.conv(OP_UTPTR, 64, 64, f.w64); }, "w64" },
		{ "pointer cast stays", [](F &f) { return f.conv(OP_PTRCAST, 64, 64, f.w64); }, "ptrcast.64[64](w64)" },
		{ "trunc of a constant", [](F &f) { return f.conv(OP_TRUNC, 8, 32, k(0x1ff)); }, "$255" },
		{ "zext of a constant", [](F &f) { return f.conv(OP_ZEXT, 32, 8, k(0x80)); }, "$128" },
		{ "sext of a constant", [](F &f) { return f.conv(OP_SEXT, 32, 8, k(0x80)); }, "$0xffffff80" },
		{ "trunc (x and c)", [](F &f) { return f.conv(OP_TRUNC, 8, 32, f.op(OP_AND, f.x, k(0x13f))); },
		  "and.8(trunc.8[32](x), $63)" },
		{ "zext (x and c)", [](F &f) { return f.conv(OP_ZEXT, 32, 8, f.op(OP_AND, 8, f.b8, k(0x3f))); },
		  "and.32(zext.32[8](b8), $63)" },
		{ "sext (x and c), sign clear", [](F &f) { return f.conv(OP_SEXT, 32, 8, f.op(OP_AND, 8, f.b8, k(0x3f))); },
		  "and.32(zext.32[8](b8), $63)" },
		{ "sext (x and c), sign set", [](F &f) { return f.conv(OP_SEXT, 32, 8, f.op(OP_AND, 8, f.b8, k(0x80))); },
		  "sext.32[8](and.8(b8, $128))" },
		{ "trunc of a comparison",
		  [](F &f) { return f.conv(OP_TRUNC, 8, 32, f.cmp(OP_SETLT, 32, f.x, f.y)); }, "setlt.8[32](x, y)" },
		{ "zext of a one-bit comparison",
		  [](F &f) { return f.conv(OP_ZEXT, 32, 1, f.cmp(OP_SETLT, 32, f.x, f.y, 1)); }, "setlt.32[32](x, y)" },
		{ "sext of a one-bit comparison stays",
		  [](F &f) { return f.conv(OP_SEXT, 32, 1, f.cmp(OP_SETLT, 32, f.x, f.y, 1)); },
		  "sext.32[1](setlt.1[32](x, y))" },
		{ "sext of a 32-bit comparison",
		  [](F &f) { return f.conv(OP_SEXT, 64, 32, f.cmp(OP_SETLT, 32, f.x, f.y)); }, "setlt.64[32](x, y)" },
		{ "trunc (not x)", [](F &f) { return f.conv(OP_TRUNC, 8, 32, f.op(OP_NOT, f.x)); },
		  "not.8(trunc.8[32](x))" },
		{ "zext (trunc x) to x's width",
		  [](F &f) { return f.conv(OP_ZEXT, 32, 8, f.conv(OP_TRUNC, 8, 32, f.x)); }, "and.32(x, $255)" },
		{ "zext (trunc x) to another width stays",
		  [](F &f) { return f.conv(OP_ZEXT, 64, 8, f.conv(OP_TRUNC, 8, 32, f.x)); },
		  "zext.64[8](trunc.8[32](x))" },
		{ "trunc (trunc x)", [](F &f) { return f.conv(OP_TRUNC, 8, 16, f.conv(OP_TRUNC, 16, 32, f.x)); },
		  "trunc.8[32](x)" },
		{ "sext (trunc (x lsr 24))",
		  [](F &f) { return f.conv(OP_SEXT, 32, 8, f.conv(OP_TRUNC, 8, 32, f.op(OP_LSR, f.x, k(24)))); },
		  "asr.32(x, $24)" },
		{ "sext (trunc (x lsr 20)) stays",
		  [](F &f) { return f.conv(OP_SEXT, 32, 8, f.conv(OP_TRUNC, 8, 32, f.op(OP_LSR, f.x, k(20)))); },
		  "sext.32[8](trunc.8[32](lsr.32(x, $20)))" },
		{ "zext (zext x)", [](F &f) { return f.conv(OP_ZEXT, 64, 16, f.conv(OP_ZEXT, 16, 8, f.b8)); },
		  "zext.64[8](b8)" },
		{ "sext (zext x)", [](F &f) { return f.conv(OP_SEXT, 64, 16, f.conv(OP_ZEXT, 16, 8, f.b8)); },
		  "zext.64[8](b8)" },
		{ "sext (sext x)", [](F &f) { return f.conv(OP_SEXT, 64, 16, f.conv(OP_SEXT, 16, 8, f.b8)); },
		  "sext.64[8](b8)" },
		{ "zext (sext x) stays", [](F &f) { return f.conv(OP_ZEXT, 64, 16, f.conv(OP_SEXT, 16, 8, f.b8)); },
		  "zext.64[16](sext.16[8](b8))" },
		{ "trunc (zext x) to x's width", [](F &f) { return f.conv(OP_TRUNC, 8, 32, f.conv(OP_ZEXT, 32, 8, f.b8)); },
		  "b8" },
		{ "trunc (sext x) wider than x", [](F &f) { return f.conv(OP_TRUNC, 16, 32, f.conv(OP_SEXT, 32, 8, f.b8)); },
		  "sext.16[8](b8)" },
		{ "trunc (zext x) narrower than x",
		  [](F &f) { return f.conv(OP_TRUNC, 8, 32, f.conv(OP_ZEXT, 32, 16, f.h16)); }, "trunc.8[16](h16)" },
		{ "trunc ((x or 0xff00) lsr 8)",
		  [](F &f) { return f.conv(OP_TRUNC, 8, 32, f.op(OP_LSR, f.op(OP_OR, f.x, k(0xff00)), k(8))); }, "$255" },
		{ "trunc (x or 0x100)", [](F &f) { return f.conv(OP_TRUNC, 8, 32, f.op(OP_OR, f.x, k(0x100))); },
		  "trunc.8[32](x)" },
		{ "comparison of zero extensions",
		  [](F &f) {
			  // Both sides are zero-extended from 8 bits, so each lies in 0..255 and a signed
			  // 32-bit < orders them as an unsigned 8-bit compare would, hence setb.32[8].
			  return f.cmp(OP_SETLT, 32, f.conv(OP_ZEXT, 32, 8, f.a8), f.conv(OP_ZEXT, 32, 8, f.b8));
		  },
		  "setb.32[8](a8, b8)" },
		{ "comparison of sign extensions",
		  [](F &f) {
			  // Sign extension keeps signed order, so the compare moves down to the 8-bit
			  // originals unchanged as setlt.
			  return f.cmp(OP_SETLT, 32, f.conv(OP_SEXT, 32, 8, f.a8), f.conv(OP_SEXT, 32, 8, f.b8));
		  },
		  "setlt.32[8](a8, b8)" },
		{ "extensions from different widths stay",
		  [](F &f) {
			  // The sources are 8 and 16 bits wide, so there is no single narrower width to
			  // compare at, and the equality keeps its extensions.
			  pseudo_t a = f.conv(OP_ZEXT, 32, 8, f.a8), b = f.conv(OP_ZEXT, 32, 16, f.h16);
			  return f.cmp(OP_SETEQ, 32, a, b);
		  },
		  "seteq.32[32](zext.32[8](a8), zext.32[16](h16))" },
		{ "(x + y) - x", [](F &f) { return f.op(OP_SUB, f.op(OP_ADD, f.x, f.y), f.x); }, "y" },
		{ "(x + y) - y", [](F &f) { return f.op(OP_SUB, f.op(OP_ADD, f.x, f.y), f.y); }, "x" },
		{ "(x + y) - z falls through", [](F &f) { return f.op(OP_SUB, f.op(OP_ADD, f.x, f.y), f.op(OP_NEG, f.z)); },
		  "add.32(add.32(x, y), z)" },
		{ "x - (-z)", [](F &f) { return f.op(OP_SUB, f.x, f.op(OP_NEG, f.z)); }, "add.32(x, z)" },
		{ "x - (x + z)", [](F &f) { return f.op(OP_SUB, f.x, f.op(OP_ADD, f.x, f.z)); }, "neg.32(z)" },
		{ "x - (z + x)", [](F &f) { return f.op(OP_SUB, f.x, f.op(OP_ADD, f.z, f.x)); }, "neg.32(z)" },
		{ "x - (y + z) stays", [](F &f) { return f.op(OP_SUB, f.x, f.op(OP_ADD, f.y, f.z)); },
		  "sub.32(x, add.32(y, z))" },
	};
	// All rows go through the same fresh-function, run and kept path.
	CHECK_ROWS(rows);
}

// Rules with a constant or repeated operand. 7 / 0 stays because folding declines division by
// zero. Subtracting a constant becomes adding its negation: x - 5 is x + 0xfffffffb. Chains merge:
// 7 - (5 - z) = z + 2, and (5 - z) - 7 = -2 - z, printed as 0xfffffffe - z. 0xffffffff counts as
// -1 for mul and divs, giving neg, but as the largest value for divu, which stays. Masking a zext
// of b8 with 0x10f can lose bit 0x100, because zext bits above 0xff are zero, leaving $15.
TEST(IrSimplify, ConstantOperands)
{
	// A comparison result is 0 or 1, so and with 3 keeps it and and with 2 clears it.
	static const rule_row rows[] = {
		{ "3 + 4", [](F &f) { return f.op(OP_ADD, k(3), k(4)); }, "$7" },
		{ "7 / 0 stays", [](F &f) { return f.op(OP_DIVS, k(7), k(0)); }, "divs.32($7, $0)" },
		{ "x + 0", [](F &f) { return f.op(OP_ADD, f.x, k0); }, "x" },
		{ "0 | x", [](F &f) { return f.op(OP_OR, k0, f.x); }, "x" },
		{ "0 shl x", [](F &f) { return f.op(OP_SHL, k0, f.x); }, "$0" },
		{ "0 lsr x", [](F &f) { return f.op(OP_LSR, k0, f.x); }, "$0" },
		{ "0 - x", [](F &f) { return f.op(OP_SUB, k0, f.x); }, "neg.32(x)" },
		{ "7 - (5 - z)", [](F &f) { return f.op(OP_SUB, k(7), f.op(OP_SUB, k(5), f.z)); }, "add.32(z, $2)" },
		{ "7 - (z + 5)", [](F &f) { return f.op(OP_SUB, k(7), f.op(OP_ADD, f.z, k(5))); }, "sub.32($2, z)" },
		{ "7 - z stays", [](F &f) { return f.op(OP_SUB, k(7), f.z); }, "sub.32($7, z)" },
		{ "(7 - z) + 5", [](F &f) { return f.op(OP_ADD, f.op(OP_SUB, k(7), f.z), k(5)); }, "sub.32($12, z)" },
		{ "7 divs z stays", [](F &f) { return f.op(OP_DIVS, k(7), f.z); }, "divs.32($7, z)" },
		{ "x - x", [](F &f) { return f.op(OP_SUB, f.x, f.x); }, "$0" },
		{ "x ^ x", [](F &f) { return f.op(OP_XOR, f.x, f.x); }, "$0" },
		{ "x & x", [](F &f) { return f.op(OP_AND, f.x, f.x); }, "x" },
		{ "x | x", [](F &f) { return f.op(OP_OR, f.x, f.x); }, "x" },
		{ "x + x stays", [](F &f) { return f.op(OP_ADD, f.x, f.x); }, "add.32(x, x)" },
		{ "x / x stays", [](F &f) { return f.op(OP_DIVU, f.x, f.x); }, "divu.32(x, x)" },
		{ "x <= x", [](F &f) { return f.cmp(OP_SETLE, 32, f.x, f.x); }, "$1" },
		{ "x <u x", [](F &f) { return f.cmp(OP_SETB, 32, f.x, f.x); }, "$0" },
		{ "x - 5", [](F &f) { return f.op(OP_SUB, f.x, k(5)); }, "add.32(x, $0xfffffffb)" },
		{ "(5 - z) - 7", [](F &f) { return f.op(OP_SUB, f.op(OP_SUB, k(5), f.z), k(7)); },
		  "sub.32($0xfffffffe, z)" },
		{ "x - 0", [](F &f) { return f.op(OP_SUB, f.x, k0); }, "x" },
		{ "x * 1", [](F &f) { return f.op(OP_MUL, f.x, k(1)); }, "x" },
		{ "x * 0", [](F &f) { return f.op(OP_MUL, f.x, k0); }, "$0" },
		{ "x * -1", [](F &f) { return f.op(OP_MUL, f.x, k(0xffffffff)); }, "neg.32(x)" },
		{ "x divu 1", [](F &f) { return f.op(OP_DIVU, f.x, k(1)); }, "x" },
		{ "x divs -1", [](F &f) { return f.op(OP_DIVS, f.x, k(0xffffffff)); }, "neg.32(x)" },
		{ "x divu -1 stays", [](F &f) { return f.op(OP_DIVU, f.x, k(0xffffffff)); }, "divu.32(x, $0xffffffff)" },
		{ "x modu 1", [](F &f) { return f.op(OP_MODU, f.x, k(1)); }, "$0" },
		{ "x mods 1", [](F &f) { return f.op(OP_MODS, f.x, k(1)); }, "$0" },
		{ "x divu 0 stays", [](F &f) { return f.op(OP_DIVU, f.x, k0); }, "divu.32(x, $0)" },
		{ "x and 0", [](F &f) { return f.op(OP_AND, f.x, k0); }, "$0" },
		{ "x and all ones", [](F &f) { return f.op(OP_AND, f.x, k(0xffffffff)); }, "x" },
		{ "x or all ones", [](F &f) { return f.op(OP_OR, f.x, k(0xffffffff)); }, "$0xffffffff" },
		{ "x xor all ones", [](F &f) { return f.op(OP_XOR, f.x, k(0xffffffff)); }, "not.32(x)" },
		{ "comparison and 3", [](F &f) { return f.op(OP_AND, f.cmp(OP_SETLT, 32, f.x, f.y), k(3)); },
		  "setlt.32[32](x, y)" },
		{ "comparison and 2", [](F &f) { return f.op(OP_AND, f.cmp(OP_SETLT, 32, f.x, f.y), k(2)); },
		  "$0" },
		{ "zext and 0x1ff", [](F &f) { return f.op(OP_AND, f.conv(OP_ZEXT, 32, 8, f.b8), k(0x1ff)); },
		  "zext.32[8](b8)" },
		{ "zext and 0x10f", [](F &f) { return f.op(OP_AND, f.conv(OP_ZEXT, 32, 8, f.b8), k(0x10f)); },
		  "and.32(zext.32[8](b8), $15)" },
		{ "zext and 0x0f stays", [](F &f) { return f.op(OP_AND, f.conv(OP_ZEXT, 32, 8, f.b8), k(0x0f)); },
		  "and.32(zext.32[8](b8), $15)" },
	};
	// These rows reach the expected text only after the sweep reaches its fixed point.
	CHECK_ROWS(rows);
}

// Shifts by a constant. zext of b8 has only its low 8 bits set, so lsr 8 gives 0 while lsr 7 may
// not. Counts add, and a total at or past the width, such as 20 + 20 = 40 at 32 bits, gives 0 for
// lsr and shl but asr 31 for asr. A shift and its reverse become a mask: (x shl 8) lsr 8 is x &
// 0xffffff. An and or or whose constant only touches bits the shift drops is removed. (x & 0xff)
// shl 8 stays because 0xff clears bits that survive. In the last row, 0x100 shl 3 is 0x800,
// outside 0xff.
TEST(IrSimplify, ShiftsByConstants)
{
	static const rule_row rows[] = {
		{ "x shl 0", [](F &f) { return f.op(OP_SHL, f.x, k0); }, "x" },
		{ "zext lsr 8", [](F &f) { return f.op(OP_LSR, f.conv(OP_ZEXT, 32, 8, f.b8), k(8)); }, "$0" },
		{ "zext lsr 7", [](F &f) { return f.op(OP_LSR, f.conv(OP_ZEXT, 32, 8, f.b8), k(7)); },
		  "lsr.32(zext.32[8](b8), $7)" },
		{ "(x lsr 3) lsr 4", [](F &f) { return f.op(OP_LSR, f.op(OP_LSR, f.x, k(3)), k(4)); }, "lsr.32(x, $7)" },
		{ "(x lsr 20) lsr 20", [](F &f) { return f.op(OP_LSR, f.op(OP_LSR, f.x, k(20)), k(20)); }, "$0" },
		{ "(x shl 8) lsr 8", [](F &f) { return f.op(OP_LSR, f.op(OP_SHL, f.x, k(8)), k(8)); },
		  "and.32(x, $0xffffff)" },
		{ "(x shl 4) lsr 8 stays", [](F &f) { return f.op(OP_LSR, f.op(OP_SHL, f.x, k(4)), k(8)); },
		  "lsr.32(shl.32(x, $4), $8)" },
		{ "(x and 0xff) lsr 8", [](F &f) { return f.op(OP_LSR, f.op(OP_AND, f.x, k(0xff)), k(8)); }, "$0" },
		{ "(x and 0xff00) lsr 8", [](F &f) { return f.op(OP_LSR, f.op(OP_AND, f.x, k(0xff00)), k(8)); },
		  "and.32(lsr.32(x, $8), $255)" },
		{ "(x and 0xffffff00) lsr 8",
		  [](F &f) { return f.op(OP_LSR, f.op(OP_AND, f.x, k(0xffffff00)), k(8)); }, "lsr.32(x, $8)" },
		{ "(x or 0xff) lsr 8", [](F &f) { return f.op(OP_LSR, f.op(OP_OR, f.x, k(0xff)), k(8)); },
		  "lsr.32(x, $8)" },
		{ "zext asr 3", [](F &f) { return f.op(OP_ASR, f.conv(OP_ZEXT, 32, 8, f.b8), k(3)); },
		  "lsr.32(zext.32[8](b8), $3)" },
		{ "(x lsr 3) asr 4", [](F &f) { return f.op(OP_ASR, f.op(OP_LSR, f.x, k(3)), k(4)); }, "lsr.32(x, $7)" },
		{ "(x lsr 20) asr 20", [](F &f) { return f.op(OP_ASR, f.op(OP_LSR, f.x, k(20)), k(20)); }, "$0" },
		{ "(x asr 20) asr 20", [](F &f) { return f.op(OP_ASR, f.op(OP_ASR, f.x, k(20)), k(20)); },
		  "asr.32(x, $31)" },
		{ "(x lsr 8) shl 8", [](F &f) { return f.op(OP_SHL, f.op(OP_LSR, f.x, k(8)), k(8)); },
		  "and.32(x, $0xffffff00)" },
		{ "(x shl 3) shl 4", [](F &f) { return f.op(OP_SHL, f.op(OP_SHL, f.x, k(3)), k(4)); }, "shl.32(x, $7)" },
		{ "(x shl 16) shl 16", [](F &f) { return f.op(OP_SHL, f.op(OP_SHL, f.x, k(16)), k(16)); }, "$0" },
		{ "(x and 0xff000000) shl 8",
		  [](F &f) { return f.op(OP_SHL, f.op(OP_AND, f.x, k(0xff000000)), k(8)); }, "$0" },
		{ "(x and 0xffffff) shl 8", [](F &f) { return f.op(OP_SHL, f.op(OP_AND, f.x, k(0xffffff)), k(8)); },
		  "shl.32(x, $8)" },
		{ "(x and 0xff) shl 8 stays", [](F &f) { return f.op(OP_SHL, f.op(OP_AND, f.x, k(0xff)), k(8)); },
		  "shl.32(and.32(x, $255), $8)" },
		{ "(x or 0xff000000) shl 8",
		  [](F &f) { return f.op(OP_SHL, f.op(OP_OR, f.x, k(0xff000000)), k(8)); }, "shl.32(x, $8)" },
		{ "((x or 0x100) shl 3) and 0xff",
		  [](F &f) { return f.op(OP_AND, f.op(OP_SHL, f.op(OP_OR, f.x, k(0x100)), k(3)), k(0xff)); },
		  "and.32(shl.32(x, $3), $255)" },
	};
	// The full sweep runs for each row here too.
	CHECK_ROWS(rows);
}

// A shift whose count is at or past its width is emitted directly, and one simplify_one_insn call
// is checked. The call must return 0, set flagged, and leave the count as the row's expected text.
// Per the rows, all-ones counts such as 0xffffffff read as -1 and 0x80 at 8 bits reads as -128,
// while 40, 0x100000000 and 0x7fff print unchanged.
TEST(IrSimplify, OutOfRangeShiftCounts)
{
	struct row {
		int opcode;
		int bits;
		int64_t count;
		const char *expected;   // the instruction's count afterwards
	} rows[] = {
		{ OP_SHL, 32, 40, "$40" },
		{ OP_LSR, 32, 0xffffffff, "$-1" },          // all ones at the width: -1
		{ OP_ASR, 64, 0xffffffff, "$-1" },          // all ones in an int: -1
		{ OP_SHL, 64, 0x100000000, "$0x100000000" },
		{ OP_SHL, 8, 0x80, "$-128" },
		{ OP_SHL, 16, 0x7fff, "$0x7fff" },
	};
	// No sweep here: each row checks one call, then a second call on the same instruction.
	for (const row &r : rows) {
		F f;
		// The operand is chosen by width: a8 for 8 bits, w64 for 64, and x for the rest, including
		// the 16-bit row.
		instruction *shift = f.emit(r.opcode, r.bits, r.bits == 8 ? f.a8 : r.bits == 64 ? f.w64 : f.x, k(r.count));
		// The shift's target is kept at the row's width, as check_rows does for built values
		// through keep.
		f.keep(shift->target, r.bits);
		// rerun_flags is cleared only here, so the check after the second call covers both calls.
		rerun_flags = 0;
		EXPECT_EQ(simplify_one_insn(shift), 0) << r.count;
		EXPECT_TRUE(shift->flagged) << r.count;
		// The count text is read from src2 after the first call.
		EXPECT_STREQ(pseudo_text(shift->src2), r.expected) << r.count;
		// Marked once: a second call finds nothing to do.
		pseudo_t count = shift->src2;
		EXPECT_EQ(simplify_one_insn(shift), 0);
		EXPECT_EQ(shift->src2, count);
		EXPECT_EQ(rerun_flags, 0u);
	}
}

// An equality of a 0-or-1 value with 0 or 1 becomes the value or its inverse: (x < y) == 0 is
// setge. An extended value compared with a small constant is compared at its source width. For
// example, zext b8 == 0 becomes b8 == 0 at 8 bits, and a one-bit truncation tested against 0
// becomes x & 1 at 32 bits. For sext of one bit, the row comparing with 0 narrows to the bit,
// while the row comparing with 1 is kept as written.
TEST(IrSimplify, EqualityWithZeroOrOne)
{
	static const rule_row rows[] = {
		{ "(x < y) != 0", [](F &f) { return f.cmp(OP_SETNE, 32, f.cmp(OP_SETLT, 32, f.x, f.y), k0); },
		  "setlt.32[32](x, y)" },
		{ "(x < y) == 0", [](F &f) { return f.cmp(OP_SETEQ, 32, f.cmp(OP_SETLT, 32, f.x, f.y), k0); },
		  "setge.32[32](x, y)" },
		{ "(x < y) == 1", [](F &f) { return f.cmp(OP_SETEQ, 32, f.cmp(OP_SETLT, 32, f.x, f.y), k(1)); },
		  "setlt.32[32](x, y)" },
		{ "(x <u y) != 1", [](F &f) { return f.cmp(OP_SETNE, 32, f.cmp(OP_SETB, 32, f.x, f.y), k(1)); },
		  "setae.32[32](x, y)" },
		{ "one-bit value != 0", [](F &f) { return f.cmp(OP_SETNE, 1, f.conv(OP_TRUNC, 1, 32, f.x), k0, 1); },
		  "trunc.1[32](x)" },
		{ "one-bit value == 0", [](F &f) { return f.cmp(OP_SETEQ, 1, f.conv(OP_TRUNC, 1, 32, f.x), k0, 1); },
		  "seteq.1[32](and.32(x, $1), $0)" },
		{ "(z and 1) == 1", [](F &f) { return f.cmp(OP_SETEQ, 32, f.op(OP_AND, f.z, k(1)), k(1)); },
		  "and.32(z, $1)" },
		{ "(z and 1) == 0", [](F &f) { return f.cmp(OP_SETEQ, 32, f.op(OP_AND, f.z, k(1)), k0); },
		  "seteq.32[32](and.32(z, $1), $0)" },
		{ "trunc x != 0", [](F &f) { return f.cmp(OP_SETNE, 8, f.conv(OP_TRUNC, 8, 32, f.x), k0); },
		  "setne.32[32](and.32(x, $255), $0)" },
		{ "zext x == 0", [](F &f) { return f.cmp(OP_SETEQ, 32, f.conv(OP_ZEXT, 32, 8, f.b8), k0); },
		  "seteq.32[8](b8, $0)" },
		{ "sext x != 1", [](F &f) { return f.cmp(OP_SETNE, 32, f.conv(OP_SEXT, 32, 8, f.b8), k(1)); },
		  "setne.32[8](b8, $1)" },
		{ "sext of one bit == 1 stays", [](F &f) { return f.cmp(OP_SETEQ, 32, f.conv(OP_SEXT, 32, 1, f.bit), k(1)); },
		  "seteq.32[32](sext.32[1](bit), $1)" },
		{ "sext of one bit == 0", [](F &f) { return f.cmp(OP_SETEQ, 32, f.conv(OP_SEXT, 32, 1, f.bit), k0); },
		  "seteq.32[1](bit, $0)" },
	};
	// Each row runs through check_rows with a fresh function.
	CHECK_ROWS(rows);
}

// Ordered comparisons of a value with a constant. A bound at the type's extreme decides the result
// or becomes an equality: x < 0x80000000, the 32-bit minimum, is $0, and x < 0x7fffffff is x !=
// 0x7fffffff. Otherwise the rows show the constant stepping one toward zero, where that is
// possible. x < 5 becomes x <= 4, and x <= -5 becomes x < -4, but x < -5 and x <= 5 stay. Unsigned
// bounds at the sign bit become signed tests: x <u 0x80000000 is x >= 0.
TEST(IrSimplify, OrderedComparisonsWithConstants)
{
	struct row {
		int opcode;
		int bits;
		int64_t c;
		const char *expected;
	} rows[] = {
		{ OP_SETLT, 32, 0x80000000, "$0" },
		{ OP_SETLT, 32, 0x7fffffff, "setne.32[32](x, $0x7fffffff)" },
		{ OP_SETLT, 32, 0x80000001, "seteq.32[32](x, $0x80000000)" },
		{ OP_SETLT, 32, 5, "setle.32[32](x, $4)" },
		{ OP_SETLT, 32, 0xfffffffb, "setlt.32[32](x, $0xfffffffb)" },
		{ OP_SETLT, 32, 0, "setlt.32[32](x, $0)" },
		{ OP_SETLE, 32, 0x7fffffff, "$1" },
		{ OP_SETLE, 32, 0x80000000, "seteq.32[32](x, $0x80000000)" },
		{ OP_SETLE, 32, 0x7ffffffe, "setne.32[32](x, $0x7fffffff)" },
		{ OP_SETLE, 32, 0xfffffffb, "setlt.32[32](x, $0xfffffffc)" },
		{ OP_SETLE, 32, 5, "setle.32[32](x, $5)" },
		{ OP_SETGE, 32, 0x80000000, "$1" },
		{ OP_SETGE, 32, 0x7fffffff, "seteq.32[32](x, $0x7fffffff)" },
		{ OP_SETGE, 32, 0x80000001, "setne.32[32](x, $0x80000000)" },
		{ OP_SETGE, 32, 5, "setgt.32[32](x, $4)" },
		{ OP_SETGE, 32, 0, "setge.32[32](x, $0)" },
		{ OP_SETGT, 32, 0x7fffffff, "$0" },
		{ OP_SETGT, 32, 0x80000000, "setne.32[32](x, $0x80000000)" },
		{ OP_SETGT, 32, 0x7ffffffe, "seteq.32[32](x, $0x7fffffff)" },
		{ OP_SETGT, 32, 0xfffffffb, "setge.32[32](x, $0xfffffffc)" },
		{ OP_SETB, 32, 1, "seteq.32[32](x, $0)" },
		{ OP_SETB, 32, 0, "$0" },
		{ OP_SETB, 32, 0xffffffff, "setne.32[32](x, $0xffffffff)" },
		{ OP_SETB, 32, 10, "setbe.32[32](x, $9)" },
		{ OP_SETB, 32, 0x80000000, "setge.32[32](x, $0)" },
		{ OP_SETBE, 32, 0, "seteq.32[32](x, $0)" },
		{ OP_SETBE, 32, 0xffffffff, "$1" },
		{ OP_SETBE, 32, 0xfffffffe, "setne.32[32](x, $0xffffffff)" },
		{ OP_SETBE, 32, 0x7fffffff, "setge.32[32](x, $0)" },
		{ OP_SETBE, 32, 10, "setbe.32[32](x, $10)" },
		{ OP_SETAE, 32, 1, "setne.32[32](x, $0)" },
		{ OP_SETAE, 32, 0, "$1" },
		{ OP_SETAE, 32, 0xffffffff, "seteq.32[32](x, $0xffffffff)" },
		{ OP_SETAE, 32, 10, "seta.32[32](x, $9)" },
		{ OP_SETAE, 32, 0x80000000, "setlt.32[32](x, $0)" },
		{ OP_SETA, 32, 0, "setne.32[32](x, $0)" },
		{ OP_SETA, 32, 0xffffffff, "$0" },
		{ OP_SETA, 32, 0xfffffffe, "seteq.32[32](x, $0xffffffff)" },
		{ OP_SETA, 32, 0x7fffffff, "setlt.32[32](x, $0)" },
		{ OP_SETLT, 8, 0x80, "$0" },
		{ OP_SETLE, 8, 0x7f, "$1" },
		{ OP_SETB, 8, 0x81, "setbe.8[8](a8, $128)" },
		{ OP_SETA, 8, 0xfe, "seteq.8[8](a8, $255)" },
		{ OP_SETLT, 1, 1, "$0" },   // one bit: -1 is the minimum
		{ OP_SETLT, 1, 0, "setne.1[1](bit, $0)" },
	};
	for (const row &r : rows) {
		F f;
		// The value matches the row's width: a8, bit, or x for 32.
		pseudo_t v = r.bits == 8 ? f.a8 : r.bits == 1 ? f.bit : f.x;
		// Passing bits as cmp's last argument makes the result width the row's width too, hence
		// texts like setne.1[1] and setbe.8[8].
		instruction *store = f.keep(f.cmp(r.opcode, r.bits, v, k(r.c), r.bits));
		f.run();
		// The failure label is the opcode name and the constant.
		EXPECT_EQ(f.kept(store), r.expected) << opcode_names[r.opcode] << " " << r.c;
	}
}

// The left operand's definition fixes some of its bits or its range, and these rows decide or
// narrow the comparison from that. (z & 0xf0) == 0x0f is $0 because 0x0f has bits the mask clears.
// (z | 0x10) == 1 is $0 because bit 0x10 is always set. (z | 0x80000000) is always negative, so <
// 5 is $1. zext of b8 lies in 0..255, so < 300 is $1. sext of b8 lies in -128..127, so it is <=u
// 0x1000 exactly when it is non-negative.
TEST(IrSimplify, ComparisonsOfKnownDefinitions)
{
	// Where nothing is decided, the constant can still step toward zero, as with (z & 0x7f) < 0x20
	// becoming <= 31.
	static const rule_row rows[] = {
		// (z and 0xf0) = 0x10 cannot be decided: 0x10 lies inside the mask.
		{ "(z and 0xf0) = 0x10", [](F &f) { return f.cmp(OP_SETEQ, 32, f.op(OP_AND, f.z, k(0xf0)), k(0x10)); },
		  "seteq.32[32](and.32(z, $240), $16)" },
		{ "(z and 0xf0) = 0x0f", [](F &f) { return f.cmp(OP_SETEQ, 32, f.op(OP_AND, f.z, k(0xf0)), k(0x0f)); },
		  "$0" },
		{ "(z and 0xf0) != 0x18", [](F &f) { return f.cmp(OP_SETNE, 32, f.op(OP_AND, f.z, k(0xf0)), k(0x18)); },
		  "$1" },
		{ "(z and 8) = 8", [](F &f) { return f.cmp(OP_SETEQ, 32, f.op(OP_AND, f.z, k(8)), k(8)); },
		  "setne.32[32](and.32(z, $8), $0)" },
		{ "(z and 8) != 8", [](F &f) { return f.cmp(OP_SETNE, 32, f.op(OP_AND, f.z, k(8)), k(8)); },
		  "seteq.32[32](and.32(z, $8), $0)" },
		{ "(z and 0x7f) < 0x80", [](F &f) { return f.cmp(OP_SETLT, 32, f.op(OP_AND, f.z, k(0x7f)), k(0x80)); },
		  "$1" },
		{ "(z and 0x7f) < 0x20 stays", [](F &f) { return f.cmp(OP_SETLT, 32, f.op(OP_AND, f.z, k(0x7f)), k(0x20)); },
		  "setle.32[32](and.32(z, $127), $31)" },
		{ "(z and 0x7f) < 0", [](F &f) { return f.cmp(OP_SETLT, 32, f.op(OP_AND, f.z, k(0x7f)), k0); }, "$0" },
		{ "(z and 0x7f) >= 0", [](F &f) { return f.cmp(OP_SETGE, 32, f.op(OP_AND, f.z, k(0x7f)), k0); }, "$1" },
		{ "(z and 0xf) >= 0x10", [](F &f) { return f.cmp(OP_SETGE, 32, f.op(OP_AND, f.z, k(0xf)), k(0x10)); },
		  "$0" },
		{ "(z and 0xf) > 0", [](F &f) { return f.cmp(OP_SETGT, 32, f.op(OP_AND, f.z, k(0xf)), k0); },
		  "setne.32[32](and.32(z, $15), $0)" },
		{ "(z and 0xf) <= 0", [](F &f) { return f.cmp(OP_SETLE, 32, f.op(OP_AND, f.z, k(0xf)), k0); },
		  "seteq.32[32](and.32(z, $15), $0)" },
		{ "(z and 0x80000001) > 0 stays",
		  [](F &f) { return f.cmp(OP_SETGT, 32, f.op(OP_AND, f.z, k(0x80000001)), k0); },
		  "setgt.32[32](and.32(z, $0x80000001), $0)" },
		{ "(z and 0xf) <u 0x10", [](F &f) { return f.cmp(OP_SETB, 32, f.op(OP_AND, f.z, k(0xf)), k(0x10)); },
		  "$1" },
		{ "(z and 0xf) >u 0xf", [](F &f) { return f.cmp(OP_SETA, 32, f.op(OP_AND, f.z, k(0xf)), k(0xf)); },
		  "$0" },
		{ "(z and 0xf) >=u 0x11", [](F &f) { return f.cmp(OP_SETAE, 32, f.op(OP_AND, f.z, k(0xf)), k(0x11)); },
		  "$0" },
		{ "(z or 0x10) = 1", [](F &f) { return f.cmp(OP_SETEQ, 32, f.op(OP_OR, f.z, k(0x10)), k(1)); }, "$0" },
		{ "(z or 0x10) != 0x30", [](F &f) { return f.cmp(OP_SETNE, 32, f.op(OP_OR, f.z, k(0x10)), k(0x30)); },
		  "setne.32[32](or.32(z, $16), $48)" },
		{ "(z or sign) < 5", [](F &f) { return f.cmp(OP_SETLT, 32, f.op(OP_OR, f.z, k(0x80000000)), k(5)); },
		  "$1" },
		{ "(z or sign) >= 0", [](F &f) { return f.cmp(OP_SETGE, 32, f.op(OP_OR, f.z, k(0x80000000)), k0); },
		  "$0" },
		{ "(z or sign) < -4 stays",
		  [](F &f) { return f.cmp(OP_SETLT, 32, f.op(OP_OR, f.z, k(0x80000000)), k(0xfffffffc)); },
		  "setlt.32[32](or.32(z, $0x80000000), $0xfffffffc)" },
		{ "(z or 0x10) >u 0x10 is not decided",
		  [](F &f) { return f.cmp(OP_SETA, 32, f.op(OP_OR, f.z, k(0x10)), k(0x10)); },
		  "seta.32[32](or.32(z, $16), $16)" },
		{ "(z or 0x10) >=u 5", [](F &f) { return f.cmp(OP_SETAE, 32, f.op(OP_OR, f.z, k(0x10)), k(5)); }, "$1" },
		{ "(z or 0x10) <u 0x10", [](F &f) { return f.cmp(OP_SETB, 32, f.op(OP_OR, f.z, k(0x10)), k(0x10)); },
		  "$0" },
		{ "trunc x = 5", [](F &f) { return f.cmp(OP_SETEQ, 8, f.conv(OP_TRUNC, 8, 32, f.x), k(5)); },
		  "seteq.32[32](and.32(x, $255), $5)" },
		{ "zext(8-bit z) < 300", [](F &f) { return f.cmp(OP_SETLT, 32, f.conv(OP_ZEXT, 32, 8, f.b8), k(300)); },
		  "$1" },
		{ "zext z = 5", [](F &f) { return f.cmp(OP_SETEQ, 32, f.conv(OP_ZEXT, 32, 8, f.b8), k(5)); },
		  "seteq.32[8](b8, $5)" },
		{ "zext z < 5", [](F &f) { return f.cmp(OP_SETLT, 32, f.conv(OP_ZEXT, 32, 8, f.b8), k(5)); },
		  "setbe.32[8](b8, $4)" },
		{ "zext z > -2", [](F &f) { return f.cmp(OP_SETGT, 32, f.conv(OP_ZEXT, 32, 8, f.b8), k(0xfffffffe)); },
		  "$1" },
		{ "zext z <u 300", [](F &f) { return f.cmp(OP_SETB, 32, f.conv(OP_ZEXT, 32, 8, f.b8), k(300)); }, "$1" },
		{ "zext z = 300 stays", [](F &f) { return f.cmp(OP_SETEQ, 32, f.conv(OP_ZEXT, 32, 8, f.b8), k(300)); },
		  "seteq.32[32](zext.32[8](b8), $300)" },
		{ "sext z = -128", [](F &f) { return f.cmp(OP_SETEQ, 32, f.conv(OP_SEXT, 32, 8, f.b8), k(0xffffff80)); },
		  "seteq.32[8](b8, $128)" },
		{ "sext z < 200", [](F &f) { return f.cmp(OP_SETLT, 32, f.conv(OP_SEXT, 32, 8, f.b8), k(200)); }, "$1" },
		{ "sext z > -200",
		  [](F &f) { return f.cmp(OP_SETGT, 32, f.conv(OP_SEXT, 32, 8, f.b8), k(0xffffff38)); }, "$1" },
		{ "sext z <=u 0x1000", [](F &f) { return f.cmp(OP_SETBE, 32, f.conv(OP_SEXT, 32, 8, f.b8), k(0x1000)); },
		  "setge.32[8](b8, $0)" },
		{ "sext z >u 0x1000", [](F &f) { return f.cmp(OP_SETA, 32, f.conv(OP_SEXT, 32, 8, f.b8), k(0x1000)); },
		  "setlt.32[8](b8, $0)" },
		{ "sext z = 200 stays", [](F &f) { return f.cmp(OP_SETEQ, 32, f.conv(OP_SEXT, 32, 8, f.b8), k(200)); },
		  "seteq.32[32](sext.32[8](b8), $200)" },
	};
	// As in the other tables, each row uses a fresh F and the full sweep.
	CHECK_ROWS(rows);
}

// Factoring and pairs. Shared multipliers and shared shift counts move outside: x*4 + y*4 becomes
// (x + y) * 4, and (x shl 3) & (y shl 3) becomes (x & y) shl 3. Complementary comparisons of the
// same operands give $0 under and, and $1 under or and xor. (x >= 0) & (x <= 10) becomes the
// single unsigned test x <=u 10. An or constant under a mask is trimmed to the masked bits: 0x1f0
// & 0xff is 0xf0 = 240.
TEST(IrSimplify, AddAndOrXorOperands)
{
	static const rule_row rows[] = {
		{ "(-x) + y", [](F &f) { return f.op(OP_ADD, f.op(OP_NEG, f.x), f.y); }, "sub.32(y, x)" },
		{ "y + (-x)", [](F &f) { return f.op(OP_ADD, f.y, f.op(OP_NEG, f.x)); }, "sub.32(y, x)" },
		{ "(x - y) + y", [](F &f) { return f.op(OP_ADD, f.op(OP_SUB, f.x, f.y), f.y); }, "x" },
		{ "x*4 + y*4", [](F &f) { return f.op(OP_ADD, f.op(OP_MUL, f.x, k(4)), f.op(OP_MUL, f.y, k(4))); },
		  "mul.32(add.32(x, y), $4)" },
		{ "x*y + x*z", [](F &f) { return f.op(OP_ADD, f.op(OP_MUL, f.x, f.y), f.op(OP_MUL, f.x, f.z)); },
		  "mul.32(add.32(y, z), x)" },
		{ "x*y + y*z", [](F &f) { return f.op(OP_ADD, f.op(OP_MUL, f.x, f.y), f.op(OP_MUL, f.y, f.z)); },
		  "mul.32(add.32(x, z), y)" },
		{ "x*4 + y*5 stays",
		  [](F &f) {
			  // The multipliers 4 and 5 differ, so nothing is shared and the sum stays.
			  pseudo_t a = f.op(OP_MUL, f.x, k(4)), b = f.op(OP_MUL, f.y, k(5));
			  return f.op(OP_ADD, a, b);
		  },
		  "add.32(mul.32(x, $4), mul.32(y, $5))" },
		{ "(a << 3) and (b << 3)",
		  [](F &f) { return f.op(OP_AND, f.op(OP_SHL, f.x, k(3)), f.op(OP_SHL, f.y, k(3))); },
		  "shl.32(and.32(x, y), $3)" },
		{ "(a >> 3) or (b >> 3)",
		  [](F &f) { return f.op(OP_OR, f.op(OP_LSR, f.x, k(3)), f.op(OP_LSR, f.y, k(3))); },
		  "lsr.32(or.32(x, y), $3)" },
		{ "(a << 3) xor (b << 4) stays",
		  [](F &f) {
			  // The shift counts 3 and 4 differ, so the xor is not factored.
			  pseudo_t a = f.op(OP_SHL, f.x, k(3)), b = f.op(OP_SHL, f.y, k(4));
			  return f.op(OP_XOR, a, b);
		  },
		  "xor.32(shl.32(x, $3), shl.32(y, $4))" },
		{ "(x and c) or (y and c)",
		  [](F &f) { return f.op(OP_OR, f.op(OP_AND, f.x, f.z), f.op(OP_AND, f.y, f.z)); },
		  "and.32(or.32(x, y), z)" },
		{ "(x and c) xor (y and c)",
		  [](F &f) { return f.op(OP_XOR, f.op(OP_AND, f.x, f.z), f.op(OP_AND, f.y, f.z)); },
		  "and.32(xor.32(x, y), z)" },
		{ "(x or z) and (y or z)",
		  [](F &f) { return f.op(OP_AND, f.op(OP_OR, f.x, f.z), f.op(OP_OR, f.y, f.z)); },
		  "or.32(and.32(x, y), z)" },
		{ "(x < y) and (x >= y)",
		  [](F &f) { return f.op(OP_AND, f.cmp(OP_SETLT, 32, f.x, f.y), f.cmp(OP_SETGE, 32, f.x, f.y)); }, "$0" },
		{ "(x < y) or (x >= y)",
		  [](F &f) { return f.op(OP_OR, f.cmp(OP_SETLT, 32, f.x, f.y), f.cmp(OP_SETGE, 32, f.x, f.y)); }, "$1" },
		{ "(x < y) xor (x >= y)",
		  [](F &f) { return f.op(OP_XOR, f.cmp(OP_SETLT, 32, f.x, f.y), f.cmp(OP_SETGE, 32, f.x, f.y)); }, "$1" },
		{ "(x < y) and (x >= z) stays",
		  [](F &f) {
			  // The right-hand operands y and z differ, so the two comparisons are not a
			  // complementary pair.
			  pseudo_t a = f.cmp(OP_SETLT, 32, f.x, f.y), b = f.cmp(OP_SETGE, 32, f.x, f.z);
			  return f.op(OP_AND, a, b);
		  },
		  "and.32(setlt.32[32](x, y), setge.32[32](x, z))" },
		{ "(x >= 0) and (x <= 10)",
		  [](F &f) { return f.op(OP_AND, f.cmp(OP_SETGE, 32, f.x, k0), f.cmp(OP_SETLE, 32, f.x, k(10))); },
		  "setbe.32[32](x, $10)" },
		{ "(x <= 10) and (x >= 0)",
		  [](F &f) { return f.op(OP_AND, f.cmp(OP_SETLE, 32, f.x, k(10)), f.cmp(OP_SETGE, 32, f.x, k0)); },
		  "setbe.32[32](x, $10)" },
		{ "(x >= 0) and (y <= 10) stays",
		  [](F &f) {
			  // The tests are on x and y, so there is no single range to merge.
			  pseudo_t a = f.cmp(OP_SETGE, 32, f.x, k0), b = f.cmp(OP_SETLE, 32, f.y, k(10));
			  return f.op(OP_AND, a, b);
		  },
		  "and.32(setge.32[32](x, $0), setle.32[32](y, $10))" },
		{ "(x >= 0) and (x <= -5) stays",
		  [](F &f) {
			  // The range 0..-5 is not merged, though the second compare still becomes x < -4 by
			  // the step-toward-zero rule.
			  pseudo_t a = f.cmp(OP_SETGE, 32, f.x, k0), b = f.cmp(OP_SETLE, 32, f.x, k(0xfffffffb));
			  return f.op(OP_AND, a, b);
		  },
		  "and.32(setge.32[32](x, $0), setlt.32[32](x, $0xfffffffc))" },
		{ "not x and x", [](F &f) { return f.op(OP_AND, f.op(OP_NOT, f.x), f.x); }, "$0" },
		{ "not x or x", [](F &f) { return f.op(OP_OR, f.op(OP_NOT, f.x), f.x); }, "$0xffffffff" },
		{ "not x xor x stays", [](F &f) { return f.op(OP_XOR, f.op(OP_NOT, f.x), f.x); },
		  "xor.32(not.32(x), x)" },
		{ "(x or 0x100) and 0xff", [](F &f) { return f.op(OP_AND, f.op(OP_OR, f.x, k(0x100)), k(0xff)); },
		  "and.32(x, $255)" },
		{ "(x or 0xff) and 0x0f", [](F &f) { return f.op(OP_AND, f.op(OP_OR, f.x, k(0xff)), k(0x0f)); }, "$15" },
		{ "(x or 0x1f0) and 0xff", [](F &f) { return f.op(OP_AND, f.op(OP_OR, f.x, k(0x1f0)), k(0xff)); },
		  "and.32(or.32(x, $240), $255)" },
		{ "((x and 0xf00) or y) and 0xff",
		  [](F &f) { return f.op(OP_AND, f.op(OP_OR, f.op(OP_AND, f.x, k(0xf00)), f.y), k(0xff)); },
		  "and.32(y, $255)" },
		{ "((x and 0xfff) or y) and 0xff",
		  [](F &f) { return f.op(OP_AND, f.op(OP_OR, f.op(OP_AND, f.x, k(0xfff)), f.y), k(0xff)); },
		  "and.32(or.32(x, y), $255)" },
		{ "((x and 0xff0) or y) and 0xff",
		  [](F &f) { return f.op(OP_AND, f.op(OP_OR, f.op(OP_AND, f.x, k(0xff0)), f.y), k(0xff)); },
		  "and.32(or.32(and.32(x, $240), y), $255)" },
	};
	// The last table goes through the same check_rows path as the rest.
	CHECK_ROWS(rows);
}

} // namespace
