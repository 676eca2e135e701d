// Dropping a file puts every identifier back as the start-up left it, also
// when the file was cut short: a fatal error can leave a symbol bound in a
// scope that no longer ends with the file (the fuzz target's fatal hook
// unwinds from the middle of a declaration), and the identifier must not
// keep pointing into the dropped memory.
#include "driver/driver.h"
#include "test_support.h"

namespace {

int drop_after_cut_short_file()
{
	char arg0[] = "drop-test", arg1[] = "--arch=x86_64", arg2[] = "-nostdinc";
	char *argv[] = { arg0, arg1, arg2, nullptr };
	string_list files{};
	corvel_initialize(3, argv, &files);
	corvel_keep_startup();

	ident *builtin = built_in_ident("__builtin_memcpy");
	symbol *builtin_before = builtin->symbols;
	uint8_t keyword_flags = built_in_ident("while")->flags;

	// A symbol bound in a scope that is not in the chain of
	// open scopes, and a flag the file set on a fresh name.
	ident *fresh = built_in_ident("drop_test_orphan");
	scope orphan = {};
	symbol *sym = alloc_symbol(test_position(0, 1, 1), SYM_NODE);
	attach_symbol_to_ident(sym, fresh, NS_ORDINARY, &orphan);
	fresh->flags |= IDENT_TAINTED;
	// A file's own symbol over a start-up binding.
	symbol *shadow = alloc_symbol(test_position(0, 2, 1), SYM_NODE);
	attach_symbol_to_ident(shadow, builtin, NS_ORDINARY, &orphan);

	corvel_drop_file();
	int bad = 0;
	if (fresh->symbols || fresh->flags)
		bad |= 1;
	if (builtin->symbols != builtin_before || !builtin_before)
		bad |= 2;
	if (built_in_ident("while")->flags != keyword_flags || !keyword_flags)
		bad |= 4;
	return bad;
}

TEST(DropFile, EveryIdentifierIsPutBackAsTheStartUpLeftIt)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(exit(drop_after_cut_short_file()), testing::ExitedWithCode(0), "");
}

} // namespace
