// Dropping a file puts every identifier back as the start-up left it, also
// when the file was cut short: a fatal error can leave a symbol bound in a
// scope that no longer ends with the file (the fuzz target's fatal hook
// unwinds from the middle of a declaration), and the identifier must not
// keep pointing into the dropped memory.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "driver/driver.h"
#include "test_support.h"

namespace {

// A start-up as the multi-file programs have it, kept for dropping.
void start_up_for_drops()
{
	char arg0[] = "drop-test", arg1[] = "--arch=x86_64", arg2[] = "-nostdinc";
	char *argv[] = { arg0, arg1, arg2, nullptr };
	string_list files{};
	corvel_initialize(3, argv, &files);
	corvel_keep_startup();
}

int drop_after_cut_short_file()
{
	start_up_for_drops();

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
	// The fresh name went with the file; looked up again, it is unbound.
	fresh = built_in_ident("drop_test_orphan");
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

size_t identifier_count()
{
	size_t count = 0;
	for (ident *chain : ident_hash_table)
		for (ident *id = chain; id; id = id->hash_next)
			count++;
	return count;
}

// The identifiers a file made go with it: after each drop the table is as
// the start-up left it, whatever the files before read, long names
// included, and the names come back unbound when a later file uses them.
int identifiers_after_drops()
{
	start_up_for_drops();
	size_t startup_count = identifier_count();
	int bad = 0;
	for (int file = 0; file < 3; file++) {
		char name[32];
		for (int i = 0; i < 1000; i++) {
			snprintf(name, sizeof name, "file_name_%d", i);
			built_in_ident(name)->flags |= IDENT_TAINTED;
		}
		// Longer than a chunk of the identifier allocator.
		std::string long_name(40000, 'x');
		lookup_ident(long_name.data(), long_name.size());
		if (identifier_count() != startup_count + 1001)
			bad |= 1;
		corvel_drop_file();
		if (identifier_count() != startup_count)
			bad |= 2;
		if (built_in_ident("file_name_7")->flags != 0)
			bad |= 4;
		corvel_drop_file();
	}
	return bad;
}

TEST(DropFile, IdentifiersMadeByAFileGoWithIt)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(exit(identifiers_after_drops()), testing::ExitedWithCode(0), "");
}

struct fatal_error {};

[[noreturn]] void throw_fatal()
{
	throw fatal_error{};
}

void write_file(const char *name, const std::string &text)
{
	FILE *f = fopen(name, "w");
	if (!f || fwrite(text.data(), 1, text.size(), f) != text.size() || fclose(f) != 0)
		exit(100);
}

// Reads a file that ends in a fatal error; true when it did.
bool read_to_fatal_error(const char *name)
{
	try {
		__corvel(name);
	} catch (const fatal_error &) {
		corvel_abandon_file();
		corvel_drop_file();
		return true;
	}
	corvel_drop_file();
	return false;
}

int lowest_free_descriptor()
{
	int fd = dup(0);
	close(fd);
	return fd;
}

// A run that goes on after fatal errors: one in the middle of a function's
// nested blocks, one while a header is scanned, with its descriptor open.
// After each, the next file is read as the first: no scope left open, no
// descriptor left behind, its symbols all there.
int reading_after_fatal_errors()
{
	start_up_for_drops();
	fatal_hook = throw_fatal;
	char dir[] = "/tmp/drop-test-XXXXXX";
	if (!mkdtemp(dir))
		return 100;
	std::string nested = std::string(dir) + "/nested.c";
	std::string scanned = std::string(dir) + "/scanned.c";
	std::string header = std::string(dir) + "/h.h";
	std::string good = std::string(dir) + "/good.c";
	write_file(nested.c_str(), "void f(void) { { struct s { int a; }; struct s { int b; }; } }\n");
	// Each reading of the unguarded header is a stream of its own, until
	// there are too many: the fatal error comes while it is open.
	std::string includes;
	for (int i = 0; i <= MAX_STREAMS; i++)
		includes += "#include \"h.h\"\n";
	write_file(scanned.c_str(), includes);
	write_file(header.c_str(), "int x;\n");
	write_file(good.c_str(), "int first; int second;\n");

	int bad = 0;
	int free_fd = lowest_free_descriptor();
	if (!read_to_fatal_error(nested.c_str()))
		bad |= 1;
	if (block_scope != file_scope || label_scope || parse_nesting || tag_nesting)
		bad |= 2;
	if (!read_to_fatal_error(scanned.c_str()))
		bad |= 4;
	if (scanning_fd != -1 || lowest_free_descriptor() != free_fd)
		bad |= 8;
	if (fcntl(free_fd, F_GETFD) != -1 || errno != EBADF)
		bad |= 16;
	symbol_list symbols = __corvel(good.c_str());
	if (ptr_list_size(symbols) != 2)
		bad |= 32;
	corvel_drop_file();
	unlink(nested.c_str());
	unlink(scanned.c_str());
	unlink(header.c_str());
	unlink(good.c_str());
	rmdir(dir);
	return bad;
}

TEST(DropFile, AReadingCutShortByAFatalErrorLeavesNothingOpen)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(exit(reading_after_fatal_errors()), testing::ExitedWithCode(0), "");
}

} // namespace
