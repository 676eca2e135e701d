// The compiler-style command line: the flag, value and switch tables, the
// "no" forms, value parsing, the arguments an option takes, the pre-buffer
// lines and the order of --arch against -m and -f options. Fatal messages
// are checked end to end by the fixtures under tests/lit/options.
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"

namespace {

using args_t = std::vector<const char *>;

// Joins the arguments with single blanks for SCOPED_TRACE labels, e.g. {"-D", "X"} gives "-D X";
// an empty list gives an empty string.
std::string joined(const args_t &args)
{
	std::string text;
	for (const char *arg : args)
		text += std::string(text.empty() ? "" : " ") + arg;
	return text;
}

// ---------------------------------------------------------------------------
// The defaults, written down once: the fixture resets to them and
// OptionDefaults checks that a fresh process starts with them.
// ---------------------------------------------------------------------------

struct int_default {
	// For warning and debug rows, the switch name without its "-W" or "-v", compared with the
	// program's tables; elsewhere only a label for messages.
	const char *name;
	int *variable;
	int value;
};

// The values reset_options writes and OptionDefaults expects a fresh process to hold, so a default
// changed in the program must be changed here for both uses.
const int_default int_defaults[] = {
	{"do_output", &do_output, 1},
	{"gcc_major", &gcc_major, 4},
	{"gcc_minor", &gcc_minor, 2},
	{"gcc_patchlevel", &gcc_patchlevel, 1},
	{"standard", &standard, 3},
	{"arch_float_abi", &arch_float_abi, 1},
	{"arch_m64", &arch_m64, 2},
	{"arch_os", &arch_os, 6},
	{"arch_cmodel", &arch_cmodel, 0},
	{"arch_big_endian", &arch_big_endian, 0},
	{"arch_msize_long", &arch_msize_long, 0},
	{"fhosted", &fhosted, 1},
	{"fmax_warnings", &fmax_warnings, 100},
	{"tabstop", &tabstop, 8},
	{"preprocess_only", &preprocess_only, 0},
	{"dump_macro_defs", &dump_macro_defs, 0},
	{"dump_macros_only", &dump_macros_only, 0},
	{"optimize_level", &optimize_level, 0},
	{"optimize_size", &optimize_size, 0},
	{"verbose", &verbose, 0},
	{"cmdline_include_nr", &cmdline_include_nr, 0},
	{"fpic", &fpic, 0},
	{"fpie", &fpie, 0},
	{"fshort_wchar", &fshort_wchar, 0},
	{"funsigned_bitfields", &funsigned_bitfields, 0},
	{"funsigned_char", &funsigned_char, 0},
	{"fmem_report", &fmem_report, 0},
};

// The -W switches in table order, with their variables and defaults.
const int_default warning_defaults[] = {
	{"address", &Waddress, 0},
	{"address-space", &Waddress_space, 1},
	{"bitwise", &Wbitwise, 1},
	{"bitwise-pointer", &Wbitwise_pointer, 0},
	{"cast-from-as", &Wcast_from_as, 0},
	{"cast-to-as", &Wcast_to_as, 0},
	{"cast-truncate", &Wcast_truncate, 1},
	{"constant-suffix", &Wconstant_suffix, 0},
	{"constexpr-not-const", &Wconstexpr_not_const, 0},
	{"context", &Wcontext, 1},
	{"decl", &Wdecl, 1},
	{"declaration-after-statement", &Wdeclaration_after_statement, -1},
	{"default-bitfield-sign", &Wdefault_bitfield_sign, 0},
	{"designated-init", &Wdesignated_init, 1},
	{"do-while", &Wdo_while, 0},
	{"enum-mismatch", &Wenum_mismatch, 1},
	{"external-function-has-definition", &Wexternal_function_has_definition, 1},
	{"flexible-array-array", &Wflexible_array_array, 1},
	{"flexible-array-nested", &Wflexible_array_nested, 0},
	{"flexible-array-sizeof", &Wflexible_array_sizeof, 0},
	{"flexible-array-union", &Wflexible_array_union, 0},
	{"implicit-int", &Wimplicit_int, 1},
	{"init-cstring", &Winit_cstring, 0},
	{"int-to-pointer-cast", &Wint_to_pointer_cast, 1},
	{"memcpy-max-count", &Wmemcpy_max_count, 1},
	{"non-pointer-null", &Wnon_pointer_null, 1},
	{"newline-eof", &Wnewline_eof, 1},
	{"old-initializer", &Wold_initializer, 1},
	{"old-style-definition", &Wold_style_definition, 1},
	{"one-bit-signed-bitfield", &Wone_bit_signed_bitfield, 1},
	{"override-init", &Woverride_init, 1},
	{"override-init-all", &Woverride_init_all, 0},
	{"paren-string", &Wparen_string, 0},
	{"past-deep-designator", &Wpast_deep_designator, 0},
	{"pedantic", &Wpedantic, 0},
	{"pointer-to-int-cast", &Wpointer_to_int_cast, 1},
	{"ptr-subtraction-blows", &Wptr_subtraction_blows, 0},
	{"return-void", &Wreturn_void, 0},
	{"shadow", &Wshadow, 0},
	{"shift-count-negative", &Wshift_count_negative, 1},
	{"shift-count-overflow", &Wshift_count_overflow, 1},
	{"sizeof-bool", &Wsizeof_bool, 0},
	{"strict-prototypes", &Wstrict_prototypes, 1},
	{"pointer-arith", &Wpointer_arith, 0},
	{"corvel-error", &Wcorvel_error, 2},
	{"tautological-compare", &Wtautological_compare, 0},
	{"transparent-union", &Wtransparent_union, 0},
	{"typesign", &Wtypesign, 0},
	{"undef", &Wundef, 0},
	{"uninitialized", &Wuninitialized, 1},
	{"union-cast", &Wunion_cast, 0},
	{"universal-initializer", &Wuniversal_initializer, 0},
	{"unknown-attribute", &Wunknown_attribute, 0},
	{"vla", &Wvla, 1},
};
// The count SwitchTablesInOrder expects warning_option_table to have; a switch added there needs
// its row here too, in the same place.
static_assert(std::size(warning_defaults) == 54);

// The -v debug switches, in the order of debug_option_table.
const int_default debug_defaults[] = {
	{"compound", &debug_compound, 0},
	{"dead", &debug_dead, 0},
	{"domtree", &debug_domtree, 0},
	{"entry", &debug_entry, 0},
	{"ir", &debug_ir, 0},
	{"postorder", &debug_postorder, 0},
};

// Puts every tracked option back to its default so each case within one test starts alike;
// TearDown later restores the process's own values.
void reset_options()
{
	for (const int_default &row : int_defaults)
		*row.variable = row.value;
	for (const int_default &row : warning_defaults)
		*row.variable = row.value;
	for (const int_default &row : debug_defaults)
		*row.variable = row.value;
	// Pointers to literals: only the pointer is tracked, so tests compare their text with
	// EXPECT_STREQ.
	diag_prefix = "";
	gcc_base_dir = "/system/lib64/";
	multiarch_dir = "";
	outfile = nullptr;
	fmax_errors = 100;
	fmemcpy_max_count = 100000;
	// All ones means no pass is turned off; PassMask clears bits from here.
	fpass_mask = ~uint64_t(0);
	fdump_ir = 0;
	for (const char *&name : cmdline_include)
		name = nullptr;
	arch_target = &target_default;
	pre_buffer_begin = nullptr;
	// With the tail slot pointing back at the head, the pre-buffer reads as empty and the next
	// token linked in becomes its head.
	pre_buffer_next = &pre_buffer_begin;
}

// Everything an option may change, as raw bytes: saved around each test
// and compared by the tests of options that must change nothing.
std::vector<std::pair<void *, size_t>> option_storage()
{
	// The order here is the pairing key: snapshot and restore both call this and match entries by
	// index.
	std::vector<std::pair<void *, size_t>> all;
	for (const int_default &row : int_defaults)
		all.emplace_back(row.variable, sizeof(int));
	for (const int_default &row : warning_defaults)
		all.emplace_back(row.variable, sizeof(int));
	for (const int_default &row : debug_defaults)
		all.emplace_back(row.variable, sizeof(int));
	all.emplace_back(&diag_prefix, sizeof diag_prefix);
	all.emplace_back(&gcc_base_dir, sizeof gcc_base_dir);
	all.emplace_back(&multiarch_dir, sizeof multiarch_dir);
	all.emplace_back(&outfile, sizeof outfile);
	all.emplace_back(&fmax_errors, sizeof fmax_errors);
	all.emplace_back(&fmemcpy_max_count, sizeof fmemcpy_max_count);
	all.emplace_back(&fpass_mask, sizeof fpass_mask);
	all.emplace_back(&fdump_ir, sizeof fdump_ir);
	// cmdline_include is an array, so this entry covers all of its slots, not one pointer.
	all.emplace_back(cmdline_include, sizeof cmdline_include);
	all.emplace_back(&arch_target, sizeof arch_target);
	all.emplace_back(&pre_buffer_begin, sizeof pre_buffer_begin);
	all.emplace_back(&pre_buffer_next, sizeof pre_buffer_next);
	return all;
}

std::vector<std::vector<unsigned char>> snapshot()
{
	std::vector<std::vector<unsigned char>> bytes;
	// Copies each variable's bytes; for pointer variables that is the pointer value, not the text
	// it points to.
	for (auto [address, size] : option_storage()) {
		auto *p = static_cast<unsigned char *>(address);
		bytes.emplace_back(p, p + size);
	}
	return bytes;
}

void restore(const std::vector<std::vector<unsigned char>> &bytes)
{
	// Entries are paired by position, so bytes must come from snapshot(), built over the same
	// tables.
	auto all = option_storage();
	for (size_t i = 0; i < all.size(); i++)
		memcpy(all[i].first, bytes[i].data(), all[i].second);
}

// The pre-buffer pieces as text: tokens separated by a blank where the
// text had white space.
std::vector<std::string> pre_buffer_pieces()
{
	// Stops at a null link or at the end-of-file sentinel, whichever comes first.
	std::vector<std::string> pieces;
	for (token *t = pre_buffer_begin; t && t != &eof_token_entry; t = t->next) {
		// Every pre-buffer token is expected to carry stream 0.
		EXPECT_EQ(t->pos.stream, 0u);
		switch (token_type_of(t)) {
		// Each stream begin opens a new piece, so each option's line reads as one string.
		case TOKEN_STREAM_BEGIN:
			pieces.emplace_back();
			break;
		case TOKEN_STREAM_END:
			break;
		default:
			// A blank goes only between tokens of one piece: "#define X 1" comes out whole because
			// "define" follows "#" with no white space while "X" and "1" each follow some.
			if (!pieces.back().empty() && (t->pos.whitespace || t->pos.newline))
				pieces.back() += ' ';
			pieces.back() += show_token(t);
			break;
		}
	}
	return pieces;
}

class Option : public testing::Test {
protected:
	void SetUp() override
	{
		ensure_symbols_initialized();
		// Taken before reset_options, so TearDown brings back the values the process had, not the
		// defaults.
		saved = snapshot();
		reset_options();
	}
	void TearDown() override { restore(saved); }

	// Writable copies of the arguments, ending with a null pointer as
	// main's vector does; they live until the end of the test, since
	// option variables may point into them.
	char **vector(const args_t &args)
	{
		// Each call adds a vector of its own; when vectors grows, moving an inner vector keeps its
		// buffer, so pointers returned by earlier calls stay valid.
		auto &argv = vectors.emplace_back();
		for (const char *arg : args) {
			// Writable, since handle_switch may write into an argument: -D ends the name with a
			// NUL at the '='.
			auto &copy = storage.emplace_back(new char[strlen(arg) + 1]);
			strcpy(copy.get(), arg);
			argv.push_back(copy.get());
		}
		argv.push_back(nullptr);
		return argv.data();
	}

	// Walks the arguments as the start-up does and returns the files.
	std::vector<std::string> walk(const args_t &args, bool finalize = true)
	{
		std::vector<std::string> files;
		// handle_switch returns the last slot it used, so the loop's increment skips taken values:
		// for "-o", "out.txt", "b.c" it returns the slot of "out.txt" and the next step reads
		// "b.c".
		for (char **slot = vector(args); *slot; slot++) {
			// An argument is an option when a character follows its '-'; a lone "-" counts as a
			// file.
			if ((*slot)[0] == '-' && (*slot)[1])
				slot = handle_switch(*slot + 1, slot);
			else
				files.push_back(*slot);
		}
		// Some switches hold 2 for a "no" form, or -1 for a dialect-dependent default, until
		// finalisation settles them; tests pass false to see those states.
		if (finalize)
			handle_switch_finalize();
		return files;
	}

	// One handle_switch call on the first argument; the index it returns.
	long switch_once(const args_t &args)
	{
		char **argv = vector(args);
		// The distance between slots: 0 when the option used only itself, 1 when it also took the
		// next argument.
		return handle_switch(argv[0] + 1, argv) - argv;
	}

	// The bytes saved in SetUp and written back in TearDown.
	std::vector<std::vector<unsigned char>> saved;
	std::vector<std::unique_ptr<char[]>> storage;
	std::vector<std::vector<char *>> vectors;
};

// A case: arguments in, one int variable's value out (before finalisation).
struct int_case {
	args_t args;
	int *variable;
	int expected;
};

// Each case resets first, so one case's options never carry into the next; finalize decides
// whether the 2 and -1 states are settled before the check.
#define CHECK_INT_CASES(cases, finalize)                                       \
	for (const int_case &c : cases) {                                      \
		SCOPED_TRACE(joined(c.args));                                  \
		reset_options();                                               \
		walk(c.args, finalize);                                        \
		EXPECT_EQ(*c.variable, c.expected);                            \
	}

// ---------------------------------------------------------------------------
// Defaults and tables
// ---------------------------------------------------------------------------

TEST(OptionDefaults, FreshProcessStartsWithTheDefaults)
{
	// The threadsafe style re-runs the test binary for the child and runs only this test there, so
	// the variables are read as a new process starts, before any fixture wrote them.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			int bad = 0;
			auto check = [&](const char *name, long long got, long long want) {
				// Reports each mismatch to stderr and keeps going, so one run lists every wrong
				// default; exit(bad) then gives a code other than 0.
				if (got != want) {
					fprintf(stderr, "%s is %lld, expected %lld\n", name, got, want);
					bad = 1;
				}
			};
			for (const int_default &row : int_defaults)
				check(row.name, *row.variable, row.value);
			for (const int_default &row : warning_defaults)
				check(row.name, *row.variable, row.value);
			for (const int_default &row : debug_defaults)
				check(row.name, *row.variable, row.value);
			check("fmax_errors", fmax_errors, 100);
			check("fmemcpy_max_count", (long long)fmemcpy_max_count, 100000);
			check("fpass_mask is all ones", fpass_mask == ~uint64_t(0), 1);
			check("fdump_ir", (long long)fdump_ir, 0);
			check("outfile is none", outfile == nullptr, 1);
			check("cmdline_include[0] is none", cmdline_include[0] == nullptr, 1);
			check("diag_prefix", strcmp(diag_prefix, ""), 0);
			check("gcc_base_dir", strcmp(gcc_base_dir, "/system/lib64/"), 0);
			check("multiarch_dir", strcmp(multiarch_dir, ""), 0);
			check("version_string", strcmp(version_string, "0.6.4"), 0);
			exit(bad);
		},
		testing::ExitedWithCode(0), "");
}

TEST(OptionTables, SwitchTablesInOrder)
{
	size_t i = 0;
	// Walks the program's table up to its null name; ASSERT_LT stops the test before a longer
	// table would index past warning_defaults.
	for (const option_flag *row = warning_option_table; row->name; row++, i++) {
		ASSERT_LT(i, std::size(warning_defaults));
		EXPECT_STREQ(row->name, warning_defaults[i].name);
		EXPECT_EQ(row->flag, warning_defaults[i].variable) << row->name;
	}
	// Also catches a table shorter than the list, which the loop alone would pass.
	EXPECT_EQ(i, 54u);
	i = 0;
	for (const option_flag *row = debug_option_table; row->name; row++, i++) {
		ASSERT_LT(i, std::size(debug_defaults));
		EXPECT_STREQ(row->name, debug_defaults[i].name);
		EXPECT_EQ(row->flag, debug_defaults[i].variable) << row->name;
	}
	EXPECT_EQ(i, 6u);
}

// ---------------------------------------------------------------------------
// The matchers on tables of their own
// ---------------------------------------------------------------------------

int probe, other_probe;
// What declining_handler was given, kept for HandlerSeesArgumentRestRowAndNegation.
struct handler_call {
	std::string argument, rest;
	const option_flag *row;
	int negated;
};
std::vector<handler_call> handler_calls;

// Records its call and returns 0; the cases show that a 0 return leaves the row's variable to be
// set as a plain row would set it.
int declining_handler(const char *argument, const char *rest, const option_flag *row, int negated)
{
	handler_calls.push_back({argument, rest, row, negated});
	return 0;
}

// "alpha" comes before "alphabet", so the word "alphabet" first meets a row it matches only as a
// prefix; "unset" has no variable to store into.
const option_flag probe_table[] = {
	{"alpha", &probe, declining_handler, 0, 0},
	{"alphabet", &other_probe, nullptr, 0, 0},
	{"fixed", &probe, nullptr, FLAG_FIXED_VALUE, 7},
	{"inverted-fixed", &probe, nullptr, FLAG_FIXED_VALUE | FLAG_INVERT, 7},
	{"inverted", &probe, nullptr, FLAG_INVERT, 0},
	{"unset", nullptr, nullptr, 0, 0},
	// A handler row's mask is the handler's parameter, never flag bits.
	{"param", &probe, declining_handler, FLAG_INVERT | FLAG_FIXED_VALUE, 5},
	{nullptr, nullptr, nullptr, 0, 0},
};

TEST(OptionMatchFlagTable, RowsHandlersAndValues)
{
	// -1 in probe and other_probe means untouched; result is match_flag_table's return, 1 when a
	// row took the word.
	struct {
		const char *word;
		int result, probe, other_probe;
	} cases[] = {
		// A handler that declines leaves the row to the stored value.
		{"alpha", 1, 1, -1},
		{"no-alpha", 1, 0, -1},
		// "alpha" applies first by prefix; its rest is not empty, so
		// the search goes on to "alphabet".
		{"alphabet", 1, -1, 1},
		{"no-alphabet", 1, -1, 0},
		// A fixed value ignores the negation; an inverted one flips it.
		{"fixed", 1, 7, -1},
		{"no-fixed", 1, 7, -1},
		{"inverted-fixed", 1, 0, -1},
		{"inverted", 1, 0, -1},
		{"no-inverted", 1, 1, -1},
		// Nothing to store, or nothing matching: the option is ignored.
		{"param", 1, 1, -1},
		{"no-param", 1, 0, -1},
		{"unset", 0, -1, -1},
		{"fixedx", 0, -1, -1},
		{"beta", 0, -1, -1},
		{"no-", 0, -1, -1},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.word);
		// Sentinels reset for every case, so any value seen can only come from that case.
		probe = other_probe = -1;
		// The first argument is the full option text, handed on to handlers; the row names are
		// matched against the word.
		EXPECT_EQ(match_flag_table("-fword", c.word, probe_table), c.result);
		EXPECT_EQ(probe, c.probe);
		EXPECT_EQ(other_probe, c.other_probe);
	}
}

TEST(OptionMatchFlagTable, HandlerSeesArgumentRestRowAndNegation)
{
	// Cleared first, since the earlier test also called declining_handler.
	handler_calls.clear();
	probe = -1;
	match_flag_table("-fno-alphabet", "no-alphabet", probe_table);
	ASSERT_EQ(handler_calls.size(), 1u);
	EXPECT_EQ(handler_calls[0].argument, "-fno-alphabet");
	// The rest is what follows the prefix row's name once "no-" is stripped: "no-alphabet" minus
	// "no-" and "alpha" leaves "bet".
	EXPECT_EQ(handler_calls[0].rest, "bet");
	// The handler sees the "alpha" row even though "alphabet" goes on to take the word.
	EXPECT_EQ(handler_calls[0].row, &probe_table[0]);
	EXPECT_EQ(handler_calls[0].negated, 1);
}

TEST(OptionMatchValueTable, ExactNamesAndWildcard)
{
	// With "*" any value matches and stores the wildcard's number; the value text passed in still
	// starts with '='.
	const option_value with_wildcard[] = {{"one", 1}, {"*", 9}, {nullptr, 0}};
	const option_value closed[] = {{"one", 1}, {"two", 2}, {nullptr, 0}};
	int variable = -1;
	EXPECT_EQ(match_value_table("-mx=one", "=one", with_wildcard, &variable), 1);
	EXPECT_EQ(variable, 1);
	EXPECT_EQ(match_value_table("-mx=zzz", "=zzz", with_wildcard, &variable), 1);
	EXPECT_EQ(variable, 9);
	variable = -1;
	EXPECT_EQ(match_value_table("-mx=two", "=two", closed, &variable), 1);
	EXPECT_EQ(variable, 2);
	variable = -1;
	// No wildcard and no matching name: returns 0 and leaves the variable as it was.
	EXPECT_EQ(match_value_table("-mx=three", "=three", closed, &variable), 0);
	EXPECT_EQ(variable, -1);
}

// ---------------------------------------------------------------------------
// The -f, -m and -p tables
// ---------------------------------------------------------------------------

TEST_F(Option, FTablePlainAndInvertedRows)
{
	// freestanding writes fhosted inverted, so -ffreestanding gives 0 and -fno-freestanding 1;
	// -fsigned-char and -fsigned-bitfields work the same way on their unsigned variables.
	const int_case cases[] = {
		{{"-ffreestanding"}, &fhosted, 0},
		{{"-ffreestanding", "-fno-freestanding"}, &fhosted, 1},
		{{"-fno-hosted"}, &fhosted, 0},
		{{"-fno-hosted", "-fhosted"}, &fhosted, 1},
		{{"-fmem-report"}, &fmem_report, 1},
		{{"-fmem-report", "-fno-mem-report"}, &fmem_report, 0},
		{{"-funsigned-char"}, &funsigned_char, 1},
		{{"-funsigned-char", "-fsigned-char"}, &funsigned_char, 0},
		{{"-fno-signed-char"}, &funsigned_char, 1},
		{{"-funsigned-char", "-fno-unsigned-char"}, &funsigned_char, 0},
		{{"-funsigned-bitfields"}, &funsigned_bitfields, 1},
		{{"-funsigned-bitfields", "-fsigned-bitfields"}, &funsigned_bitfields, 0},
		{{"-fno-signed-bitfields"}, &funsigned_bitfields, 1},
		{{"-fshort-wchar"}, &fshort_wchar, 1},
		{{"-fshort-wchar", "-fno-short-wchar"}, &fshort_wchar, 0},
		// Text after a plain row's name: no row applies.
		{{"-ffreestandingx"}, &fhosted, 1},
		{{"-fshort-wchars"}, &fshort_wchar, 0},
	};
	// Plain rows need no finalisation.
	CHECK_INT_CASES(cases, false);
}

TEST_F(Option, FTablePicAndPieLevels)
{
	// Lower case sets level 1 and upper case level 2, each on its own variable only; the last
	// option wins.
	const int_case cases[] = {
		{{"-fpic"}, &fpic, 1},
		{{"-fPIC"}, &fpic, 2},
		{{"-fpie"}, &fpie, 1},
		{{"-fPIE"}, &fpie, 2},
		{{"-fPIC", "-fpic"}, &fpic, 1},
		{{"-fPIE"}, &fpic, 0},
		{{"-fpie"}, &fpic, 0},
		// The "no-" forms turn the level off.
		{{"-fPIC", "-fno-pic"}, &fpic, 0},
		{{"-fpic", "-fno-PIC"}, &fpic, 0},
		{{"-fPIE", "-fno-pie"}, &fpie, 0},
		{{"-fpie", "-fno-PIE"}, &fpie, 0},
		{{"-fno-pic"}, &fpic, 0},
		{{"-fno-pic", "-fPIE"}, &fpie, 2},
	};
	CHECK_INT_CASES(cases, false);
}

TEST_F(Option, MTableRows)
{
	// -mhard-float and -msoft-float are fixed rows storing 0 and 1 on arch_float_abi, so their
	// "no-" forms store the same numbers: -mno-soft-float still gives 1.
	const int_case cases[] = {
		{{"-m32"}, &arch_m64, 0},
		{{"-m31"}, &arch_m64, 0},
		{{"-m16"}, &arch_m64, 0},
		{{"-mx32"}, &arch_m64, 1},
		{{"-msize-llp64"}, &arch_m64, 3},
		{{"-m32", "-m64"}, &arch_m64, 2},
		// Fixed values do not look at "no-".
		{{"-mno-32"}, &arch_m64, 0},
		{{"-m32", "-mno-64"}, &arch_m64, 2},
		{{"-m32", "-m64x"}, &arch_m64, 0},
		{{"-msize-long"}, &arch_msize_long, 1},
		{{"-msize-long", "-mno-size-long"}, &arch_msize_long, 0},
		{{"-mbig-endian"}, &arch_big_endian, 1},
		{{"-mbig-endian", "-mlittle-endian"}, &arch_big_endian, 0},
		{{"-mno-little-endian"}, &arch_big_endian, 1},
		{{"-mbig-endian", "-mno-big-endian"}, &arch_big_endian, 0},
		{{"-mcmodel=kernel"}, &arch_cmodel, 1},
		{{"-mcmodel=large"}, &arch_cmodel, 2},
		{{"-mcmodel=medany"}, &arch_cmodel, 3},
		{{"-mcmodel=medium"}, &arch_cmodel, 4},
		{{"-mcmodel=medlow"}, &arch_cmodel, 5},
		{{"-mcmodel=small"}, &arch_cmodel, 7},
		{{"-mcmodel=tiny"}, &arch_cmodel, 8},
		// An unknown code model is ignored ("pic" has no name).
		{{"-mcmodel=small", "-mcmodel=foo"}, &arch_cmodel, 7},
		{{"-mcmodel=pic"}, &arch_cmodel, 0},
		{{"-mfloat-abi=hard"}, &arch_float_abi, 0},
		{{"-mfloat-abi=softfp"}, &arch_float_abi, 2},
		{{"-mfloat-abi=hard", "-mfloat-abi=soft"}, &arch_float_abi, 1},
		{{"-mhard-float"}, &arch_float_abi, 0},
		{{"-mhard-float", "-msoft-float"}, &arch_float_abi, 1},
		{{"-mhard-float", "-mno-soft-float"}, &arch_float_abi, 1},
		{{"-mno-hard-float"}, &arch_float_abi, 0},
	};
	CHECK_INT_CASES(cases, false);
}

std::string march_seen;

TEST_F(Option, MarchGoesToTheTargetParser)
{
	// parse_march is a plain function pointer, so the lambda cannot capture and reports through
	// the global march_seen.
	target_desc with_parser = {};
	with_parser.parse_march = [](const char *arg) { march_seen = arg; };
	arch_target = &with_parser;
	march_seen = "(not called)";
	// 0 because the value sits in the same argument after '='.
	EXPECT_EQ(switch_once({"-march=armv8-a+crc"}), 0);
	EXPECT_EQ(march_seen, "armv8-a+crc");

	// Without a parser the option changes nothing.
	target_desc without_parser = {};
	arch_target = &without_parser;
	auto before = snapshot();
	EXPECT_EQ(switch_once({"-march=armv8-a"}), 0);
	// Every tracked byte is unchanged: the option was taken yet set nothing.
	EXPECT_EQ(snapshot(), before);
}

TEST_F(Option, PedanticSetsTheWarningSwitch)
{
	// -pedantic writes 1 even after -Wno-pedantic; -pedantic-errors is no row of its own and
	// leaves the default 0.
	const int_case cases[] = {
		{{"-pedantic"}, &Wpedantic, 1},
		{{"-Wno-pedantic", "-pedantic"}, &Wpedantic, 1},
		{{"-pedantic-errors"}, &Wpedantic, 0},
	};
	CHECK_INT_CASES(cases, false);
}

// ---------------------------------------------------------------------------
// -W and -v switches
// ---------------------------------------------------------------------------

TEST_F(Option, WarningSwitchStates)
{
	// finalize tells whether handle_switch_finalize ran: before it a "no" form reads 2, after it
	// 0; -Wcorvel-all raises every switch not at 2 to 1, Wdeclaration_after_statement's -1
	// included.
	struct {
		args_t args;
		bool finalize;
		int *variable;
		int expected;
	} cases[] = {
		{{"-Wshadow"}, false, &Wshadow, 1},
		{{"-Wno-decl"}, false, &Wdecl, 2},
		{{"-Wnodecl"}, false, &Wdecl, 2},
		{{"-Wno-decl"}, true, &Wdecl, 0},
		{{"-Wno-decl", "-Wdecl"}, true, &Wdecl, 1},
		{{"-Wcorvel-error"}, true, &Wcorvel_error, 1},
		{{"-Wno-shadow"}, true, &Wshadow, 0},
		// "no" right after the W: this names "n-pointer-null".
		{{"-Wnon-pointer-null"}, true, &Wnon_pointer_null, 1},
		{{"-Wno-non-pointer-null"}, false, &Wnon_pointer_null, 2},
		{{"-Wno-non-pointer-null"}, true, &Wnon_pointer_null, 0},
		{{"-Wno-decl", "-Wcorvel-all"}, true, &Wdecl, 0},
		{{"-Wcorvel-all", "-Wno-decl"}, true, &Wdecl, 0},
		{{"-Wcorvel-all", "-Wdecl"}, true, &Wdecl, 1},
		{{"-Wcorvel-all"}, true, &Wcorvel_error, 0},
		{{"-Wcorvel-all"}, true, &Wshadow, 1},
		{{"-Wcorvel-all"}, false, &Wdeclaration_after_statement, 1},
		{{"-Wcorvel-error", "-Wcorvel-all"}, true, &Wcorvel_error, 1},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(joined(c.args) + (c.finalize ? " (finalized)" : ""));
		reset_options();
		walk(c.args, c.finalize);
		EXPECT_EQ(*c.variable, c.expected);
	}
}

TEST_F(Option, CorvelAllTurnsOnEverySwitchButTheForcedOnes)
{
	// -Wno-vla and -Wno-decl set 2 first; -Wcorvel-all leaves those and Wcorvel_error's default 2
	// alone and sets every other switch to 1.
	walk({"-Wno-vla", "-Wno-decl", "-Wcorvel-all"}, false);
	for (const int_default &row : warning_defaults) {
		int expected = 1;
		if (row.variable == &Wvla || row.variable == &Wdecl || row.variable == &Wcorvel_error)
			expected = 2;
		EXPECT_EQ(*row.variable, expected) << row.name;
	}
	// Finalisation turns each 2 into 0 and leaves the 1s.
	handle_switch_finalize();
	for (const int_default &row : warning_defaults) {
		int expected = 1;
		if (row.variable == &Wvla || row.variable == &Wdecl || row.variable == &Wcorvel_error)
			expected = 0;
		EXPECT_EQ(*row.variable, expected) << row.name;
	}
}

TEST_F(Option, EveryWarningSwitchByName)
{
	for (const int_default &row : warning_defaults) {
		SCOPED_TRACE(row.name);
		reset_options();
		*row.variable = 0;
		// The temporary string lives to the end of the full expression, and vector() copies it
		// before then.
		walk({(std::string("-W") + row.name).c_str()}, false);
		// A name that begins with "no" cannot be named in the plain form:
		// -Wnon-pointer-null is the "no" form of "n-pointer-null".
		EXPECT_EQ(*row.variable, strncmp(row.name, "no", 2) == 0 ? 0 : 1);
		// Applied after the plain form, so the "no" form must bring the switch to 2 from either 0
		// or 1.
		walk({(std::string("-Wno-") + row.name).c_str()}, false);
		EXPECT_EQ(*row.variable, 2);
		handle_switch_finalize();
		EXPECT_EQ(*row.variable, 0);
	}
}

TEST_F(Option, DebugSwitchesAndVerbosity)
{
	// verbose counts the leading v's unless the text after -v names a debug switch: "-vvfoo" gives
	// 2, "-vdead" sets debug_dead and leaves verbose 0; counts add up over arguments, so "-v" then
	// "-vv" gives 3.
	struct {
		args_t args;
		bool finalize;
		int *variable;   // none: only `verbose` is checked
		int expected;
		int verbose;
	} cases[] = {
		{{"-v"}, true, nullptr, 0, 1},
		{{"-vvv"}, true, nullptr, 0, 3},
		{{"-v", "-vv"}, true, nullptr, 0, 3},
		{{"-vfoo"}, true, nullptr, 0, 1},
		{{"-vvfoo"}, true, nullptr, 0, 2},
		{{"-vno-foo"}, true, nullptr, 0, 1},
		{{"-vdead"}, true, &debug_dead, 1, 0},
		{{"-vno-dead"}, false, &debug_dead, 2, 0},
		{{"-vnodead"}, false, &debug_dead, 2, 0},
		{{"-vdead", "-vno-dead"}, true, &debug_dead, 0, 0},
		{{"-vcompound"}, true, &debug_compound, 1, 0},
		{{"-vdomtree"}, true, &debug_domtree, 1, 0},
		{{"-ventry"}, true, &debug_entry, 1, 0},
		{{"-vir"}, true, &debug_ir, 1, 0},
		{{"-vpostorder"}, true, &debug_postorder, 1, 0},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(joined(c.args));
		reset_options();
		walk(c.args, c.finalize);
		// Debug switches keep the 2-then-0 scheme of the -W switches.
		if (c.variable) {
			EXPECT_EQ(*c.variable, c.expected);
		}
		EXPECT_EQ(verbose, c.verbose);
	}
}

// ---------------------------------------------------------------------------
// The dialect and what depends on it
// ---------------------------------------------------------------------------

TEST_F(Option, StdNames)
{
	// The last of -std and -ansi wins; -ansi stores the same number 2 as c89.
	const int_case cases[] = {
		{{"-std=c89"}, &standard, 2},
		{{"-std=iso9899:1990"}, &standard, 2},
		{{"-std=gnu89"}, &standard, 3},
		{{"-std=iso9899:199409"}, &standard, 4},
		{{"-std=c99"}, &standard, 6},
		{{"-std=c9x"}, &standard, 6},
		{{"-std=iso9899:1999"}, &standard, 6},
		{{"-std=iso9899:199x"}, &standard, 6},
		{{"-std=gnu99"}, &standard, 7},
		{{"-std=gnu9x"}, &standard, 7},
		{{"-std=c11"}, &standard, 8},
		{{"-std=c1x"}, &standard, 8},
		{{"-std=iso9899:2011"}, &standard, 8},
		{{"-std=gnu11"}, &standard, 9},
		{{"-std=c17"}, &standard, 10},
		{{"-std=c18"}, &standard, 10},
		{{"-std=iso9899:2017"}, &standard, 10},
		{{"-std=iso9899:2018"}, &standard, 10},
		{{"-std=gnu17"}, &standard, 11},
		{{"-std=gnu18"}, &standard, 11},
		{{"-ansi"}, &standard, 2},
		{{"-std=c11", "-ansi"}, &standard, 2},
		{{"-ansi", "-std=gnu11"}, &standard, 9},
		// Other -s and -a options are not dialects.
		{{"-std=c99", "-static", "-sfoo", "-ansix"}, &standard, 6},
	};
	CHECK_INT_CASES(cases, false);
}

TEST_F(Option, DeclarationAfterStatementFollowsTheDialect)
{
	// Wdeclaration_after_statement starts at -1 and finalisation settles it from the dialect: 1
	// for c89, -ansi and iso9899:199409, 0 for gnu89, the default standard 3 and later dialects; a
	// -W form given on the line keeps its own value.
	const int_case cases[] = {
		{{}, &Wdeclaration_after_statement, 0},
		{{"-std=c89"}, &Wdeclaration_after_statement, 1},
		{{"-ansi"}, &Wdeclaration_after_statement, 1},
		{{"-std=iso9899:199409"}, &Wdeclaration_after_statement, 1},
		{{"-std=gnu89"}, &Wdeclaration_after_statement, 0},
		{{"-std=c99"}, &Wdeclaration_after_statement, 0},
		{{"-std=gnu17"}, &Wdeclaration_after_statement, 0},
		// An option that names the switch wins over the dialect.
		{{"-std=c99", "-Wdeclaration-after-statement"}, &Wdeclaration_after_statement, 1},
		{{"-std=c89", "-Wno-declaration-after-statement"}, &Wdeclaration_after_statement, 0},
	};
	// true, because the dialect is applied only at finalisation.
	CHECK_INT_CASES(cases, true);
}

// ---------------------------------------------------------------------------
// Letter options: -O, -d, -E
// ---------------------------------------------------------------------------

TEST_F(Option, OptimizeLevelAndSize)
{
	// -O alone and -Ofast give 1; digits are read and anything after them is dropped, so -O3s is
	// level 3 without size; a later -O clears optimize_size, as -Os then -O2 shows.
	struct {
		args_t args;
		int level, size;
	} cases[] = {
		{{"-O2"}, 2, 0}, {{"-O0"}, 0, 0}, {{"-O"}, 1, 0}, {{"-Os"}, 1, 1},
		{{"-Ofast"}, 1, 0}, {{"-O3s"}, 3, 0}, {{"-Os", "-O2"}, 2, 0},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(joined(c.args));
		reset_options();
		walk(c.args, false);
		EXPECT_EQ(optimize_level, c.level);
		EXPECT_EQ(optimize_size, c.size);
	}
}

TEST_F(Option, MacroDumpLettersLastOneWins)
{
	// Each D or M letter sets its own variable and clears the other, so the last such letter
	// decides; other letters are skipped.
	struct {
		args_t args;
		int defs, only;
	} cases[] = {
		{{"-dD"}, 1, 0}, {{"-dM"}, 0, 1}, {{"-dDM"}, 0, 1}, {{"-dMD"}, 1, 0},
		{{"-dM", "-dD"}, 1, 0}, {{"-dx"}, 0, 0}, {{"-dMx"}, 0, 1},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(joined(c.args));
		reset_options();
		walk(c.args, false);
		EXPECT_EQ(dump_macro_defs, c.defs);
		EXPECT_EQ(dump_macros_only, c.only);
	}
}

TEST_F(Option, PreprocessOnlyIsEAlone)
{
	// -E must be the whole option: -EB leaves preprocess_only at 0.
	const int_case cases[] = {
		{{"-E"}, &preprocess_only, 1},
		{{"-EB"}, &preprocess_only, 0},
	};
	CHECK_INT_CASES(cases, false);
}

// ---------------------------------------------------------------------------
// Row handlers with values
// ---------------------------------------------------------------------------

TEST_F(Option, DumpIrPassBits)
{
	// Pass bits as the cases show: linearize 2, mem2reg 4, final 16; names are split on ',' or '+'
	// and a "no-" name clears its bit, e.g. final+mem2reg+linearize is 16 + 4 + 2 = 22 and
	// final,no-final,mem2reg is 4. The bare option sets the linearize bit.
	struct {
		args_t args;
		uint64_t expected;
	} cases[] = {
		{{"-fdump-ir"}, 2},
		{{"-fdump-ir=mem2reg,final"}, 20},
		{{"-fdump-ir=linearize"}, 2},
		{{"-fdump-ir=final+mem2reg+linearize"}, 22},
		{{"-fdump-ir=linearize+no-linearize"}, 0},
		{{"-fdump-ir=final,no-final,mem2reg"}, 4},
		// Naming a pass twice keeps its one bit.
		{{"-fdump-ir=linearize,linearize"}, 2},
		{{"-fdump-ir", "-fdump-ir"}, 2},
		{{"-fdump-ir=mem2reg", "-fdump-ir=mem2reg"}, 4},
		// "no-" alone drops the empty name's bit.
		{{"-fdump-ir=linearize,mem2reg,no-"}, 4},
		{{"-fdump-ir=,,final,"}, 16},
		{{"-fdump-ir="}, 0},
		// The outer "no-" is not looked at.
		{{"-fno-dump-ir"}, 2},
		{{"-fdump-irx"}, 0},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(joined(c.args));
		reset_options();
		walk(c.args, false);
		EXPECT_EQ(fdump_ir, c.expected);
	}
}

TEST_F(Option, PassMask)
{
	// The mask starts all ones; -fno-NAME or -fNAME-disable clears the pass's bit, -fNAME or
	// -fNAME-enable sets it, and -fNAME=last keeps only the bits up to the pass's own:
	// mem2reg=last gives 7, and -flinearize=last then -foptim gives 3 | 8 = 11.
	const uint64_t all = ~uint64_t(0);
	struct {
		args_t args;
		uint64_t expected;
	} cases[] = {
		{{"-fno-linearize"}, all & ~uint64_t(2)},
		{{"-fno-mem2reg"}, all & ~uint64_t(4)},
		{{"-fno-optim"}, all & ~uint64_t(8)},
		{{"-fno-optim", "-foptim"}, all},
		{{"-foptim-disable"}, all & ~uint64_t(8)},
		{{"-fno-mem2reg", "-fmem2reg-enable"}, all},
		{{"-fno-optim-enable"}, all},
		{{"-fmem2reg=last"}, 7},
		{{"-foptim=last"}, 15},
		{{"-flinearize=last"}, 3},
		{{"-flinearize=last", "-foptim"}, 11},
		{{"-foptim=first"}, all},
		{{"-fmem2regx"}, all},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(joined(c.args));
		reset_options();
		walk(c.args, false);
		EXPECT_EQ(fpass_mask, c.expected);
	}
}

TEST_F(Option, MessageLimitsAndMemcpyCount)
{
	// Numbers are read with C base prefixes, 0x20 as 32 and 010 as 8; "unlimited" stores the
	// type's top value, or -1 for the signed warning limit, and a memcpy count of 0 also stores
	// UINT64_MAX.
	struct {
		args_t args;
		uint32_t errors;
		int32_t warnings;
		uint64_t memcpy_count;
	} cases[] = {
		{{"-fmax-errors=0x10"}, 16, 100, 100000},
		{{"-fmax-errors=010"}, 8, 100, 100000},
		{{"-fmax-errors=0"}, 0, 100, 100000},
		{{"-fmax-errors=4294967295"}, UINT32_MAX, 100, 100000},
		{{"-fmax-errors=unlimited"}, UINT32_MAX, 100, 100000},
		{{"-fno-max-errors=7"}, 7, 100, 100000},
		{{"-fmax-warnings=5"}, 100, 5, 100000},
		{{"-fmax-warnings=2147483647"}, 100, INT32_MAX, 100000},
		{{"-fmax-warnings=unlimited"}, 100, -1, 100000},
		{{"-fmemcpy-max-count=0x20"}, 100, 100, 32},
		{{"-fmemcpy-max-count=18446744073709551615"}, 100, 100, UINT64_MAX},
		{{"-fmemcpy-max-count=0"}, 100, 100, UINT64_MAX},
		{{"-fmemcpy-max-count=unlimited"}, 100, 100, UINT64_MAX},
		// Without '=' the row does not apply.
		{{"-fmax-errors", "-fmax-warnings", "-fmemcpy-max-count"}, 100, 100, 100000},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(joined(c.args));
		reset_options();
		walk(c.args, false);
		EXPECT_EQ(fmax_errors, c.errors);
		EXPECT_EQ(fmax_warnings, c.warnings);
		EXPECT_EQ(fmemcpy_max_count, c.memcpy_count);
	}
}

TEST_F(Option, TabstopRange)
{
	// Only a plain decimal from 1 to 100 is taken; 0, 101, trailing text, a hex prefix, overflow
	// or a missing '=' leave the default 8.
	const int_case cases[] = {
		{{"-ftabstop=4"}, &tabstop, 4},
		{{"-ftabstop=1"}, &tabstop, 1},
		{{"-ftabstop=100"}, &tabstop, 100},
		{{"-ftabstop=0"}, &tabstop, 8},
		{{"-ftabstop=101"}, &tabstop, 8},
		{{"-ftabstop=4x"}, &tabstop, 8},
		{{"-ftabstop=0x4"}, &tabstop, 8},
		{{"-ftabstop=abc"}, &tabstop, 8},
		{{"-ftabstop=99999999999999999999999"}, &tabstop, 8},
		{{"-ftabstop"}, &tabstop, 8},
	};
	CHECK_INT_CASES(cases, false);
}

TEST_F(Option, DiagnosticPrefix)
{
	// The given prefix gets ": " appended; the bare option and its "no-" form both give "corvel:
	// ", while a longer name matches no row and leaves "".
	struct {
		args_t args;
		const char *expected;
	} cases[] = {
		{{"-fdiagnostic-prefix"}, "corvel: "},
		{{"-fdiagnostic-prefix=tool"}, "tool: "},
		{{"-fno-diagnostic-prefix"}, "corvel: "},
		{{"-fdiagnostic-prefixx"}, ""},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(joined(c.args));
		reset_options();
		walk(c.args, false);
		EXPECT_STREQ(diag_prefix, c.expected);
	}
}

// ---------------------------------------------------------------------------
// Arguments that options take, and the files left over
// ---------------------------------------------------------------------------

TEST_F(Option, HandleSwitchReturnsTheLastArgumentUsed)
{
	// last is the index handle_switch returns: 1 when the option took the next argument as its
	// value, 0 when the value was attached or the option takes none, as with -I-, -iquote, -MD and
	// -g here.
	struct {
		args_t args;
		long last;
	} cases[] = {
		{{"-D", "X", "f.c"}, 1},
		{{"-DX", "f.c"}, 0},
		{{"-U", "X", "f.c"}, 1},
		{{"-UX", "f.c"}, 0},
		{{"-I", "dir", "f.c"}, 1},
		{{"-Idir", "f.c"}, 0},
		{{"-I-", "f.c"}, 0},
		{{"-isystem", "dir", "f.c"}, 1},
		{{"-idirafter", "dir", "f.c"}, 1},
		{{"-include", "h.h", "f.c"}, 1},
		{{"-imacros", "h.h", "f.c"}, 1},
		{{"-iquote", "f.c"}, 0},
		{{"-o", "out", "f.c"}, 1},
		{{"-ofile", "f.c"}, 0},
		{{"-x", "c", "f.c"}, 1},
		{{"-xc", "f.c"}, 0},
		{{"-G", "8", "f.c"}, 1},
		{{"-G8", "f.c"}, 0},
		{{"-MF", "deps", "f.c"}, 1},
		{{"-MQ", "target", "f.c"}, 1},
		{{"-MT", "target", "f.c"}, 1},
		{{"-MD", "f.c"}, 0},
		{{"-gcc-base-dir", "dir", "f.c"}, 1},
		{{"-g", "f.c"}, 0},
		{{"-multiarch-dir", "dir", "f.c"}, 1},
		{{"--param", "x=1", "f.c"}, 1},
		{{"--param=x=1", "f.c"}, 0},
		{{"--param x=1", "f.c"}, 0},
		{{"--os=linux", "f.c"}, 0},
		{{"-std=c99", "f.c"}, 0},
		{{"-Wall", "f.c"}, 0},
		{{"-q", "f.c"}, 0},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(joined(c.args));
		reset_options();
		EXPECT_EQ(switch_once(c.args), c.last);
	}
}

TEST_F(Option, WalkKeepsFilesInOrder)
{
	// Values taken by options stay out of the list, and "-" is kept as a file among the others, in
	// their order.
	auto files = walk({"-xc", "a.c", "-o", "out.txt", "b.c", "-I", "inc", "-", "-x", "c", "c.c",
	                   "-D", "X", "d.c"});
	EXPECT_EQ(files, (std::vector<std::string>{"a.c", "b.c", "-", "c.c", "d.c"}));
}

TEST_F(Option, TextOptionsPointIntoTheArguments)
{
	// Text options keep pointers into argv itself, not copies, which is why the fixture keeps its
	// argument copies alive for the whole test.
	char **argv = vector({"-o", "out.txt", "-gcc-base-dir", "/gcc", "-multiarch-dir", "aarch64"});
	for (char **slot = argv; *slot; slot++)
		slot = handle_switch(*slot + 1, slot);
	EXPECT_EQ(outfile, argv[1]);
	EXPECT_EQ(gcc_base_dir, argv[3]);
	EXPECT_EQ(multiarch_dir, argv[5]);
	EXPECT_STREQ(outfile, "out.txt");

	reset_options();
	// The attached form -ofile leaves outfile unset.
	walk({"-ofile"});
	EXPECT_EQ(outfile, nullptr);
}

TEST_F(Option, IncludeFilesInOrderUpToTwenty)
{
	// -include and -imacros fill the one cmdline_include list in the order given and put nothing
	// in the pre-buffer.
	walk({"-include", "a.h", "-imacros", "b.h", "-include", "c.h"});
	ASSERT_EQ(cmdline_include_nr, 3);
	EXPECT_STREQ(cmdline_include[0], "a.h");
	EXPECT_STREQ(cmdline_include[1], "b.h");
	EXPECT_STREQ(cmdline_include[2], "c.h");
	EXPECT_TRUE(pre_buffer_pieces().empty());

	reset_options();
	std::vector<std::string> names;
	args_t args;
	// Twenty names, all of which this test expects to be kept; the last lands in slot 19.
	for (int i = 0; i < 20; i++) {
		char name[16];
		snprintf(name, sizeof name, "h%d.h", i);
		names.push_back(name);
	}
	for (const std::string &name : names) {
		args.push_back("-include");
		args.push_back(name.c_str());
	}
	walk(args);
	ASSERT_EQ(cmdline_include_nr, 20);
	EXPECT_STREQ(cmdline_include[19], "h19.h");
}

// ---------------------------------------------------------------------------
// Pre-buffer lines
// ---------------------------------------------------------------------------

TEST_F(Option, PreBufferLines)
{
	// -D without '=' defines the name as 1 and "X=" gives an empty body; include directories gain
	// a trailing '/'; any -I- form splits; -nostdinc++ adds no line; lines keep the order of their
	// options.
	struct {
		args_t args;
		std::vector<std::string> pieces;
	} cases[] = {
		{{"-DX"}, {"#define X 1"}},
		{{"-DX="}, {"#define X"}},
		{{"-D", "X=y"}, {"#define X y"}},
		{{"-DX=a=b"}, {"#define X a=b"}},
		{{"-DF(a)=a+1"}, {"#define F(a) a+1"}},
		{{"-DS=\"a b\""}, {"#define S \"a b\""}},
		{{"-UX"}, {"#undef X"}},
		{{"-U", "X"}, {"#undef X"}},
		{{"-Idir"}, {"#add_include \"dir/\""}},
		{{"-I", "dir"}, {"#add_include \"dir/\""}},
		{{"-I-"}, {"#split_include"}},
		{{"-I-foo"}, {"#split_include"}},
		{{"-isystem", "sys"}, {"#add_isystem \"sys/\""}},
		{{"-idirafter", "late"}, {"#add_dirafter \"late/\""}},
		{{"-nostdinc"}, {"#nostdinc"}},
		{{"-nostdinc++"}, {}},
		{{"-DA", "-UB", "-Ix", "-I-", "-nostdinc", "-isystem", "s", "-idirafter", "d"},
		 {"#define A 1", "#undef B", "#add_include \"x/\"", "#split_include", "#nostdinc",
		  "#add_isystem \"s/\"", "#add_dirafter \"d/\""}},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(joined(c.args));
		reset_options();
		walk(c.args);
		EXPECT_EQ(pre_buffer_pieces(), c.pieces);
	}
}

TEST_F(Option, DefineEndsTheNameInTheArgument)
{
	char **argv = vector({"-DNAME=value=more"});
	// handle_switch writes a NUL over the first '=' of the argument itself, ending the name in
	// place; the value after it keeps any later '='.
	handle_switch(argv[0] + 1, argv);
	EXPECT_STREQ(argv[0], "-DNAME");
	EXPECT_STREQ(argv[0] + strlen("-DNAME") + 1, "value=more");
}

// ---------------------------------------------------------------------------
// Target and operating system
// ---------------------------------------------------------------------------

TEST_F(Option, ArchComesBeforeTheOptionsItOverrides)
{
	// --arch sets the target's data model, char sign and byte order, overriding -m and -f options
	// given before it, while those given after it win: -m32 --arch=x86_64 ends as LP64,
	// --arch=x86_64 -m32 as 32-bit.
	struct {
		args_t args;
		int machine, m64, unsigned_char, big_endian;
	} cases[] = {
		{{"--arch=x86_64"}, MACH_X86_64, DATA_MODEL_LP64, 0, 0},
		{{"--arch=x86_64", "-m32"}, MACH_X86_64, DATA_MODEL_32, 0, 0},
		{{"-m32", "--arch=x86_64"}, MACH_X86_64, DATA_MODEL_LP64, 0, 0},
		{{"--arch=x86_64", "-mx32"}, MACH_X86_64, DATA_MODEL_X32, 0, 0},
		{{"--arch=i386", "-m64"}, MACH_I386, DATA_MODEL_LP64, 0, 0},
		{{"--arch=arm"}, MACH_ARM, DATA_MODEL_32, 1, 0},
		{{"--arch=arm", "-fsigned-char"}, MACH_ARM, DATA_MODEL_32, 0, 0},
		{{"-fsigned-char", "--arch=arm"}, MACH_ARM, DATA_MODEL_32, 1, 0},
		{{"-funsigned-char", "--arch=x86_64"}, MACH_X86_64, DATA_MODEL_LP64, 0, 0},
		{{"--arch=arm64", "-mbig-endian"}, MACH_ARM64, DATA_MODEL_LP64, 1, 1},
		{{"-mbig-endian", "--arch=arm64"}, MACH_ARM64, DATA_MODEL_LP64, 1, 0},
		// An unknown name leaves the target as it was.
		{{"--arch=foo"}, MACH_UNKNOWN, DATA_MODEL_LP64, 0, 0},
		{{"--arch=i386", "--arch=i686"}, MACH_I386, DATA_MODEL_32, 0, 0},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(joined(c.args));
		reset_options();
		walk(c.args);
		EXPECT_EQ(arch_target->machine, c.machine);
		EXPECT_EQ(arch_m64, c.m64);
		EXPECT_EQ(funsigned_char, c.unsigned_char);
		EXPECT_EQ(arch_big_endian, c.big_endian);
	}
}

TEST_F(Option, OperatingSystem)
{
	// The last --os wins; "native" is expected to give OS_LINUX here.
	const int_case cases[] = {
		{{"--os=freebsd"}, &arch_os, OS_FREEBSD},
		{{"--os=none"}, &arch_os, OS_NONE},
		{{"--os=none", "--os=native"}, &arch_os, OS_LINUX},
		{{"--os=darwin"}, &arch_os, OS_DARWIN},
	};
	CHECK_INT_CASES(cases, false);
}

// ---------------------------------------------------------------------------
// Options that match nothing
// ---------------------------------------------------------------------------

TEST_F(Option, UnmatchedOptionsChangeNothing)
{
	// Each option is followed by "next", so one that took an argument would return 1; every case
	// must return 0 and leave every tracked byte as reset_options wrote it.
	const char *const ignored[] = {
		"-mfoo", "-m64x", "-ffoo", "-fmax-errors", "-fhostedx", "-fdump-irx",
		"-fdiagnostic-prefixx", "-fno-optim-enable", "-foptim=first", "-ftabstop=0",
		"-ftabstop=101", "-ftabstop", "-mcmodel=foo", "-march=x", "-Wfoo", "-W", "-Wno",
		"-Wnon-pointer-null", "-Wno-corvel-all", "-Wall", "-pedantic-errors", "-pfoo",
		"-sfoo", "-static", "-ansix", "-EB", "-G8", "-MD", "-MMD", "-M", "-ofile", "-xc",
		"-iquote", "-g", "-g3", "-nostdinc++", "-dx", "-q", "-Z", "-1", "--versionx",
		"--foo", "--", "--arch=foo", "-aansi",
	};
	for (const char *arg : ignored) {
		SCOPED_TRACE(arg);
		reset_options();
		auto before = snapshot();
		EXPECT_EQ(switch_once({arg, "next"}), 0);
		EXPECT_EQ(snapshot(), before);
	}
}

} // namespace
