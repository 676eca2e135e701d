// Struct and union layout on x86-64 against the host compiler: each case is
// written once as a small declaration table, turned into C for gcc and into
// symbols for the examiner, and every offset and size must agree.
#include <sys/wait.h>
#include <unistd.h>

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

// One row describes one member for both sides: c_declaration turns it into C text, and
// corvel_layouts turns it into symbols. The two therefore describe the same member.
struct member_spec {
	const char *type;   // a C type name of the table below
	const char *name;   // null for an unnamed bit-field
	int bits;           // bit-field width, or -1
	int count;          // array elements, 0 for none, -1 for a flexible array
	int aligned;        // aligned attribute, or 0
};

// The tag is both the C tag and the prefix of every report key, so each tag in cases must be
// unique.
struct aggregate_spec {
	const char *tag;
	bool is_union;
	bool packed;
	std::vector<member_spec> members;
};

// Every type string must appear in builtin_type's table. Example of the expected numbers, for
// "padding": a is at 0, the double b at 8 and c at 16, for 24 bytes with 8-byte alignment.
const std::vector<aggregate_spec> cases = {
	{ "char_int", false, false, { { "char", "a", -1, 0, 0 }, { "int", "b", -1, 0, 0 } } },
	{ "packed_char_int", false, true, { { "char", "a", -1, 0, 0 }, { "int", "b", -1, 0, 0 } } },
	{ "fields_3_30", false, false, { { "int", "a", 3, 0, 0 }, { "int", "b", 30, 0, 0 } } },
	{ "zero_width", false, false,
	  { { "char", "c", 3, 0, 0 }, { "int", nullptr, 0, 0, 0 }, { "char", "d", -1, 0, 0 } } },
	{ "shared_unit", false, false,
	  { { "char", "x", -1, 0, 0 }, { "int", "y", 5, 0, 0 }, { "short", "z", -1, 0, 0 } } },
	{ "padding", false, false,
	  { { "char", "a", -1, 0, 0 }, { "double", "b", -1, 0, 0 }, { "char", "c", -1, 0, 0 } } },
	{ "long_double", false, false, { { "char", "a", -1, 0, 0 }, { "long double", "b", -1, 0, 0 } } },
	{ "arrays", false, false,
	  { { "short", "a", -1, 0, 0 }, { "char", "b", -1, 3, 0 }, { "int", "c", -1, 0, 0 } } },
	{ "aligned_member", false, false,
	  { { "char", "a", -1, 0, 0 }, { "int", "b", -1, 0, 16 }, { "char", "c", -1, 0, 0 } } },
	{ "flexible", false, false, { { "int", "n", -1, 0, 0 }, { "char", "data", -1, -1, 0 } } },
	{ "flexible_int", false, false, { { "char", "n", -1, 0, 0 }, { "int", "data", -1, -1, 0 } } },
	{ "union_mixed", true, false,
	  { { "char", "a", -1, 0, 0 }, { "int", "b", -1, 0, 0 }, { "double", "c", -1, 0, 0 } } },
	{ "union_array", true, false, { { "char", "a", -1, 5, 0 }, { "int", "b", -1, 0, 0 } } },
	{ "pointer_bool", false, false,
	  { { "char", "a", -1, 0, 0 }, { "void *", "p", -1, 0, 0 }, { "_Bool", "q", -1, 0, 0 } } },
	{ "bools", false, false, { { "_Bool", "a", -1, 0, 0 }, { "_Bool", "b", -1, 0, 0 } } },
	{ "unsigned_fields", false, false,
	  { { "unsigned int", "a", 1, 0, 0 }, { "unsigned int", "b", 31, 0, 0 }, { "unsigned int", "c", 1, 0, 0 } } },
	{ "long_long_field", false, false, { { "long long", "a", 40, 0, 0 }, { "int", "b", 20, 0, 0 } } },
	{ "packed_fields", false, true,
	  { { "char", "a", -1, 0, 0 }, { "int", "b", 12, 0, 0 }, { "char", "c", -1, 0, 0 } } },
	{ "packed_straddle", false, true,
	  { { "unsigned char", "a", 7, 0, 0 }, { "unsigned char", "b", 2, 0, 0 } } },
	{ "char_fields", false, false,
	  { { "unsigned char", "a", 7, 0, 0 }, { "unsigned char", "b", 2, 0, 0 } } },
	{ "mixed_fields", false, false,
	  { { "short", "a", 4, 0, 0 }, { "char", "b", -1, 0, 0 }, { "int", "c", 9, 0, 0 } } },
	{ "longs", false, false,
	  { { "char", "a", -1, 0, 0 }, { "long", "b", -1, 0, 0 }, { "unsigned long long", "c", -1, 0, 0 },
	    { "float", "d", -1, 0, 0 } } },
	{ "aligned_union", true, false, { { "char", "a", -1, 0, 32 }, { "short", "b", -1, 0, 0 } } },
};

// The lookup needs an exact string match, including the space in "void *". Any other name returns
// nullptr.
symbol *builtin_type(const std::string &name)
{
	static const std::map<std::string, symbol *> types = {
		{ "char", &char_ctype },       { "unsigned char", &uchar_ctype },  { "short", &short_ctype },
		{ "int", &int_ctype },         { "unsigned int", &uint_ctype },    { "long", &long_ctype },
		{ "long long", &llong_ctype }, { "unsigned long long", &ullong_ctype },
		{ "float", &float_ctype },     { "double", &double_ctype },        { "long double", &ldouble_ctype },
		{ "_Bool", &bool_ctype },      { "void *", &ptr_ctype },
	};
	auto found = types.find(name);
	return found == types.end() ? nullptr : found->second;
}

// For fields_3_30 this emits "struct fields_3_30 {", then "\tint a : 3;" and "\tint b : 30;", then
// "};". A width of 0 still prints " : 0", and an unnamed member prints its type followed by a
// space.
std::string c_declaration(const aggregate_spec &a)
{
	std::ostringstream out;
	out << (a.is_union ? "union " : "struct ") << a.tag << " {\n";
	for (const member_spec &m : a.members) {
		out << "\t" << m.type << " " << (m.name ? m.name : "");
		if (m.count > 0)
			out << "[" << m.count << "]";
		if (m.count < 0)
			out << "[]";
		if (m.bits >= 0)
			out << " : " << m.bits;
		if (m.aligned)
			out << " __attribute__((aligned(" << m.aligned << ")))";
		out << ";\n";
	}
	// The packed attribute follows the closing brace, so it applies to the whole aggregate.
	out << "}" << (a.packed ? " __attribute__((packed))" : "") << ";\n";
	return out.str();
}

// A C program that prints, per case, the size and alignment in bytes and
// the first bit of every named member.
std::string c_program()
{
	std::ostringstream out;
	out << "#include <stddef.h>\n#include <stdio.h>\n#include <string.h>\n";
	for (const aggregate_spec &a : cases)
		out << c_declaration(a);
	// first_bit returns i * 8 + j for the lowest set bit, scanning bytes in order and bits from
	// the least significant. It returns -1 when no bit is set.
	out << "static int first_bit(const unsigned char *p, size_t n)\n{\n"
	       "\tfor (size_t i = 0; i < n; i++)\n\t\tfor (int j = 0; j < 8; j++)\n"
	       "\t\t\tif (p[i] >> j & 1)\n\t\t\t\treturn (int)(i * 8 + j);\n\treturn -1;\n}\n";
	out << "int main(void)\n{\n";
	for (const aggregate_spec &a : cases) {
		std::string type = std::string(a.is_union ? "union " : "struct ") + a.tag;
		// Each case prints "tag size N" and "tag align N" in bytes, which parse_report keys as
		// "tag size" and "tag align".
		out << "\tprintf(\"" << a.tag << " size %zu\\n\", sizeof(" << type << "));\n";
		out << "\tprintf(\"" << a.tag << " align %zu\\n\", _Alignof(" << type << "));\n";
		for (const member_spec &m : a.members) {
			// An unnamed member has no key and cannot be assigned, so it is skipped here and in
			// corvel_layouts alike.
			if (!m.name)
				continue;
			std::string key = std::string(a.tag) + "." + m.name;
			// offsetof cannot take a bit-field, so the program zeroes an object, sets the field to
			// -1 to fill its width with ones, and reports the first set bit.
			if (m.bits >= 0)
				out << "\t{ " << type << " v; memset(&v, 0, sizeof v); v." << m.name
				    << " = -1; printf(\"" << key << " %d\\n\", first_bit((const unsigned char *)&v, sizeof v)); }\n";
			else
				out << "\tprintf(\"" << key << " %zu\\n\", offsetof(" << type << ", " << m.name << ") * 8);\n";
		}
	}
	out << "\treturn 0;\n}\n";
	return out.str();
}

std::map<std::string, long> parse_report(const std::string &text)
{
	std::map<std::string, long> values;
	std::istringstream in(text);
	std::string key, what;
	long value;
	std::string line;
	while (std::getline(in, line)) {
		std::istringstream fields(line);
		fields >> key;
		// Size and align lines have three words, and member lines ("tag.member N") have two. The
		// substring test tells them apart, since tags and member names hold no spaces.
		if (line.find(" size ") != std::string::npos || line.find(" align ") != std::string::npos) {
			fields >> what >> value;
			values[key + " " + what] = value;
		} else {
			fields >> value;
			values[key] = value;
		}
	}
	return values;
}

std::string run(const std::string &command)
{
	std::string output;
	// Reads the command's whole standard output. If popen fails, the result is an empty string,
	// and the exit status from pclose is ignored.
	FILE *p = popen(command.c_str(), "r");
	if (!p)
		return output;
	char buffer[4096];
	size_t n;
	while ((n = fread(buffer, 1, sizeof buffer, p)) > 0)
		output.append(buffer, n);
	pclose(p);
	return output;
}

std::map<std::string, long> gcc_layouts()
{
	char dir[] = "/tmp/corvel-layout-XXXXXX";
	// Each failure path yields an empty map: mkdtemp failing, gcc failing, or a program with no
	// output. The test treats an empty map as gcc being unavailable.
	if (!mkdtemp(dir))
		return {};
	std::string source = std::string(dir) + "/layout.c", program = std::string(dir) + "/layout";
	// The temporary stream is closed at the end of this statement, so the whole source is on disk
	// before gcc reads it.
	std::ofstream(source) << c_program();
	std::string output;
	if (system(("gcc -std=gnu11 -O0 -o " + program + " " + source).c_str()) == 0)
		output = run(program);
	// The directory is removed whether or not the compile succeeded.
	system(("rm -rf " + std::string(dir)).c_str());
	return parse_report(output);
}

std::map<std::string, long> corvel_layouts()
{
	std::map<std::string, long> values;
	position pos = {};
	for (const aggregate_spec &a : cases) {
		symbol *agg = alloc_symbol(pos, a.is_union ? SYM_UNION : SYM_STRUCT);
		agg->ident = built_in_ident(a.tag);
		if (a.packed)
			agg->flags |= SYMBOL_PACKED;
		std::vector<std::pair<std::string, symbol *>> named;
		for (const member_spec &m : a.members) {
			symbol *type = builtin_type(m.type);
			// The wrapping follows c_declaration's order: an array wraps the base type first, a
			// bit-field then wraps that, and a node wraps the result. A count of -1 leaves
			// array_size null for a flexible member.
			if (m.count) {
				symbol *array = alloc_symbol(pos, SYM_ARRAY);
				array->ctype.base_type = type;
				if (m.count > 0) {
					expression *size = alloc_expression(pos, EXPR_INTEGER);
					size->ctype = &int_ctype;
					size->value = uint64_t(m.count);
					array->array_size = size;
				}
				type = array;
			}
			if (m.bits >= 0) {
				symbol *field = alloc_symbol(pos, SYM_BITFIELD);
				field->ctype.base_type = type;
				field->bit_size = m.bits;
				field->ident = m.name ? built_in_ident(m.name) : nullptr;
				type = field;
			}
			symbol *member = alloc_symbol(pos, SYM_NODE);
			member->ident = m.name ? built_in_ident(m.name) : nullptr;
			member->ctype.base_type = type;
			// The aligned attribute becomes the node's alignment in bytes, with 0 when there is
			// none.
			member->ctype.alignment = uint64_t(m.aligned);
			add_ptr_list(&agg->symbols, member);
			if (m.name)
				named.emplace_back(m.name, member);
		}
		examine_type_size(agg);
		// The size is converted back to bytes, while alignment is already in bytes. A member's
		// position is offset × bits_in_char plus its bit offset. For shared_unit.y that is 0 × 8 +
		// 8 = 8, matching the first bit gcc's program finds.
		values[std::string(a.tag) + " size"] = agg->bit_size / bits_in_char;
		values[std::string(a.tag) + " align"] = long(agg->ctype.alignment);
		for (auto &[name, member] : named)
			values[std::string(a.tag) + "." + name] =
				member->offset * bits_in_char + long(member->flags & SYMBOL_BIT_OFFSET_MASK);
	}
	return values;
}

TEST(LayoutAgainstGcc, X86_64)
{
	reset_target_state();
	// x86-64 is selected before corvel_layouts runs, since its sizes depend on the target.
	// gcc_layouts depends only on the host compiler.
	select_target_plain(MACH_X86_64);
	std::map<std::string, long> expected = gcc_layouts();
	ASSERT_FALSE(expected.empty()) << "gcc could not build the layout program";
	std::map<std::string, long> got = corvel_layouts();
	// Comparing sizes catches keys the examiner reports beyond gcc's. The loop then requires every
	// gcc key to be present with the same value.
	EXPECT_EQ(got.size(), expected.size());
	for (auto &[key, value] : expected) {
		auto found = got.find(key);
		ASSERT_NE(found, got.end()) << key;
		EXPECT_EQ(found->second, value) << key;
	}
	reset_target_state();
}

} // namespace
