// The C library functions that the programs under test call: formatted
// output, the string and memory functions, the allocator, exit and abort,
// and the few math functions of csmith's safe-math header. Each works on the
// machine's memory; a bad pointer is a trap as it would be a crash.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "machine.h"

namespace lr {

namespace {

using Hook = uint64_t (*)(Machine &, const Arg *, size_t);

// An argument's words; a missing argument reads as zero.
const uint64_t *arg_words(const Arg *args, size_t count, size_t i)
{
	// Static, so the returned pointer outlives the call; both of its words read as zero for any
	// index at or past count.
	static const uint64_t zero[2] = {0, 0};
	return i < count ? args[i].words : zero;
}

uint64_t word(const Arg *args, size_t count, size_t i)
{
	return arg_words(args, count, i)[0];
}

uint64_t float_word(uint32_t width, long double v)
{
	uint64_t words[2];
	set_float(words, width, v);
	return words[0];
}

// Appends one conversion of the host's snprintf.
template <typename T> void append(std::string &out, const std::string &spec, T value)
{
	// A first call with a null buffer only measures the output; a negative result (an error) or
	// zero characters appends nothing.
	int n = snprintf(nullptr, 0, spec.c_str(), value);
	if (n <= 0)
		return;
	size_t old = out.size();
	// The extra byte holds the NUL that snprintf always writes; the next resize trims it, leaving
	// exactly n characters.
	out.resize(old + (size_t) n + 1);
	snprintf(&out[old], (size_t) n + 1, spec.c_str(), value);
	out.resize(old + (size_t) n);
}

// printf's formatting over the machine's memory: each conversion is handed
// to the host's snprintf with an argument of the type it names.
bool format(Machine &m, uint64_t format_address, const Arg *args, size_t count, std::string &out)
{
	std::string fmt;
	if (!m.read_string(format_address, fmt))
		return false;
	size_t next = 0;
	// Arguments are consumed strictly in order, both by '*' fields and by conversions, so running
	// out at either point is a trap.
	auto take = [&](Arg &arg) {
		if (next >= count) {
			m.fail(Outcome::trap, "printf: fewer arguments than the format asks for");
			return false;
		}
		arg = args[next++];
		return true;
	};
	for (size_t i = 0; i < fmt.size(); i++) {
		if (fmt[i] != '%') {
			out += fmt[i];
			continue;
		}
		std::string spec = "%";
		i++;
		while (i < fmt.size() && strchr("-+ #0", fmt[i]))
			spec += fmt[i++];
		// Pass 0 copies the width and pass 1 the precision, which is taken only when a '.'
		// follows.
		for (int part = 0; part < 2; part++) {
			if (part == 1) {
				if (i >= fmt.size() || fmt[i] != '.')
					break;
				spec += fmt[i++];
			}
			if (i < fmt.size() && fmt[i] == '*') {
				Arg a;
				if (!take(a))
					return false;
				// A '*' is replaced by its argument's low 32 bits in decimal, so "%*d" with 5
				// becomes "%5d".
				spec += std::to_string((int) a.words[0]);
				i++;
			}
			while (i < fmt.size() && isdigit((unsigned char) fmt[i]))
				spec += fmt[i++];
		}
		std::string length;
		// Length modifiers are only recorded here and never copied into spec; the branches below
		// pick the host's "ll" or "L" themselves.
		while (i < fmt.size() && strchr("hlLqjzt", fmt[i]))
			length += fmt[i++];
		if (i >= fmt.size()) {
			m.fail(Outcome::unsupported, "printf: format ends inside a conversion");
			return false;
		}
		char conv = fmt[i];
		Arg a{};
		// "%%" consumes no argument, even when flags or a width came before it.
		if (conv == '%') {
			out += '%';
			continue;
		}
		if (!strchr("diouxXcsfFeEgGaA", conv)) {
			m.fail(Outcome::unsupported, std::string("printf: conversion %") + conv);
			return false;
		}
		if (!take(a))
			return false;
		uint64_t v = a.words[0];
		if (strchr("di", conv)) {
			// The word is cut to the width the modifier names and then widened for "lld". For
			// example, 0x1ff with "hh" becomes (signed char) 0xff, so it prints -1. Any modifier
			// other than "hh" or "h" keeps all 64 bits.
			int64_t value = length == "hh" ? (signed char) v : length == "h" ? (short) v
			                : length.empty() ? (int) v : (int64_t) v;
			append(out, spec + "lld", (long long) value);
		} else if (strchr("ouxX", conv)) {
			// For example, "%x" of 0x1ffffffff keeps only the low 32 bits and prints ffffffff.
			uint64_t value = length == "hh" ? (unsigned char) v : length == "h" ? (unsigned short) v
			                 : length.empty() ? (unsigned) v : v;
			append(out, spec + "ll" + conv, (unsigned long long) value);
		} else if (conv == 'c') {
			append(out, spec + "c", (int) v);
		} else if (conv == 's') {
			std::string text;
			if (!m.read_string(v, text))
				return false;
			append(out, spec + "s", text.c_str());
		} else if (length == "L") {
			// The value is read as 128 bits for the host's long double, which makes sense only if
			// the argument was passed at least 80 bits wide.
			if (a.width < 80) {
				m.fail(Outcome::trap, "printf: %L conversion of a value narrower than long double");
				return false;
			}
			append(out, spec + "L" + conv, float_value(a.words, 128));
		} else {
			// Every other floating conversion reads the first word as a 64-bit double, whatever
			// its length modifier.
			append(out, spec + conv, (double) float_value(&v, 64));
		}
	}
	return true;
}

uint64_t lib_printf(Machine &m, const Arg *args, size_t count)
{
	std::string text;
	// Argument 0 is the format's address, so the values the format asks for start at argument 1.
	if (!format(m, word(args, count, 0), args + 1, count ? count - 1 : 0, text))
		return 0;
	m.output += text;
	// On success this returns the number of bytes produced; on any failure it returns 0 and leaves
	// the output unchanged.
	return text.size();
}

// Copies formatted text into the machine's memory; a limit of 0 writes
// nothing.
uint64_t store_formatted(Machine &m, uint64_t to, uint64_t limit, const std::string &text)
{
	if (limit) {
		// The limit counts the terminator. For example, "hello" with a limit of 4 stores "hel\0"
		// but still returns 5, the full length.
		uint64_t n = std::min<uint64_t>(text.size(), limit - 1);
		uint8_t *p = m.at(to, n + 1, true);
		// A null result means the destination is not writable for n + 1 bytes, so nothing is
		// copied.
		if (!p)
			return 0;
		memcpy(p, text.data(), n);
		p[n] = 0;
	}
	return text.size();
}

uint64_t lib_sprintf(Machine &m, const Arg *args, size_t count)
{
	std::string text;
	if (count < 2 || !format(m, args[1].words[0], args + 2, count - 2, text))
		return 0;
	// sprintf has no limit, so a limit of the text's size plus one always stores the whole text
	// and its NUL.
	return store_formatted(m, word(args, count, 0), text.size() + 1, text);
}

uint64_t lib_snprintf(Machine &m, const Arg *args, size_t count)
{
	std::string text;
	if (count < 3 || !format(m, args[2].words[0], args + 3, count - 3, text))
		return 0;
	return store_formatted(m, word(args, count, 0), word(args, count, 1), text);
}

uint64_t lib_puts(Machine &m, const Arg *args, size_t count)
{
	std::string text;
	if (!m.read_string(word(args, count, 0), text))
		return 0;
	m.output += text;
	m.output += '\n';
	return 1;
}

uint64_t lib_putchar(Machine &m, const Arg *args, size_t count)
{
	m.output += (char) word(args, count, 0);
	// Only the low byte is printed and returned, so putchar(0x141) outputs 'A' and returns 0x41.
	return word(args, count, 0) & 0xff;
}

uint64_t lib_exit(Machine &m, const Arg *args, size_t count)
{
	// Only the low 8 bits are kept. For example, exit(256) gives status 0 and exit(-1) gives 255.
	m.status = (int) (word(args, count, 0) & 0xff);
	m.outcome = Outcome::exit;
	return 0;
}

uint64_t lib_abort(Machine &m, const Arg *, size_t)
{
	m.outcome = Outcome::abort;
	return 0;
}

uint64_t lib_assert_fail(Machine &m, const Arg *args, size_t count)
{
	std::string text;
	// The result of this read is not checked, so the message is built from whatever text came
	// back.
	m.read_string(word(args, count, 0), text, 200);
	m.outcome = Outcome::abort;
	m.message = "assertion failed: " + text;
	return 0;
}

uint64_t lib_memcpy(Machine &m, const Arg *args, size_t count)
{
	// This hook also serves memmove, and it copies with memmove so overlapping ranges come out
	// right under either name.
	uint64_t to = word(args, count, 0), from = word(args, count, 1), n = word(args, count, 2);
	// A zero length touches no memory, so any pointers, null included, are accepted.
	if (n) {
		const uint8_t *src = m.at(from, n, false);
		uint8_t *dst = src ? m.at(to, n, true) : nullptr;
		if (dst)
			memmove(dst, src, n);
	}
	return to;
}

uint64_t lib_memset(Machine &m, const Arg *args, size_t count)
{
	uint64_t to = word(args, count, 0), n = word(args, count, 2);
	if (n) {
		uint8_t *dst = m.at(to, n, true);
		if (dst)
			memset(dst, (int) word(args, count, 1), n);
	}
	return to;
}

uint64_t lib_memcmp(Machine &m, const Arg *args, size_t count)
{
	uint64_t n = word(args, count, 2);
	if (!n)
		return 0;
	const uint8_t *a = m.at(word(args, count, 0), n, false);
	const uint8_t *b = a ? m.at(word(args, count, 1), n, false) : nullptr;
	if (!b)
		return 0;
	int r = memcmp(a, b, n);
	// The result is reduced to -1, 0 or 1 and sign-extended, so -1 returns 0xffffffffffffffff.
	return (uint64_t) (int64_t) (r < 0 ? -1 : r > 0);
}

uint64_t lib_strcmp(Machine &m, const Arg *args, size_t count)
{
	std::string a, b;
	if (!m.read_string(word(args, count, 0), a) || !m.read_string(word(args, count, 1), b))
		return 0;
	int r = strcmp(a.c_str(), b.c_str());
	return (uint64_t) (int64_t) (r < 0 ? -1 : r > 0);
}

uint64_t lib_strlen(Machine &m, const Arg *args, size_t count)
{
	std::string a;
	m.read_string(word(args, count, 0), a);
	return a.size();
}

uint64_t lib_strcpy(Machine &m, const Arg *args, size_t count)
{
	std::string a;
	uint64_t to = word(args, count, 0);
	if (!m.read_string(word(args, count, 1), a))
		return 0;
	// The destination must be writable for the string plus its NUL, or nothing is written.
	uint8_t *dst = m.at(to, a.size() + 1, true);
	if (dst)
		memcpy(dst, a.c_str(), a.size() + 1);
	return to;
}

uint64_t lib_malloc(Machine &m, const Arg *args, size_t count)
{
	// The false flag leaves the block unzeroed; calloc passes true.
	return m.allocate(word(args, count, 0), false);
}

uint64_t lib_calloc(Machine &m, const Arg *args, size_t count)
{
	// The product is formed in 128 bits to catch overflow. For example, 2^32 times 2^32 sets bit
	// 64, so calloc returns 0.
	unsigned __int128 n = (unsigned __int128) word(args, count, 0) * word(args, count, 1);
	if (n >> 64)
		return 0;
	return m.allocate((uint64_t) n, true);
}

uint64_t lib_free(Machine &m, const Arg *args, size_t count)
{
	uint64_t p = word(args, count, 0);
	// free of a null pointer does nothing.
	if (!p)
		return 0;
	// The heap_blocks list is searched linearly for the exact address; a second value of
	// UINT64_MAX marks a block as freed, and a second free both traps and keeps that mark.
	for (auto &block : m.heap_blocks) {
		if (block.first == p) {
			if (block.second == UINT64_MAX)
				m.fail(Outcome::trap, "free of a block already freed");
			block.second = UINT64_MAX;
			return 0;
		}
	}
	m.fail(Outcome::trap, "free of a pointer that malloc did not return");
	return 0;
}

uint64_t lib_abs(Machine &, const Arg *args, size_t count)
{
	int v = (int) word(args, count, 0);
	// Negating in unsigned arithmetic avoids signed overflow, so abs(INT_MIN) returns 0x80000000.
	return (uint32_t) (v < 0 ? -(unsigned) v : (unsigned) v);
}

uint64_t lib_labs(Machine &, const Arg *args, size_t count)
{
	int64_t v = (int64_t) word(args, count, 0);
	// As in abs, so labs(INT64_MIN) returns 0x8000000000000000.
	return v < 0 ? -(uint64_t) v : (uint64_t) v;
}

uint64_t lib_fabs(Machine &, const Arg *args, size_t count)
{
	// The value is read at 64 bits, taken in long double and then written back as a 64-bit word.
	return float_word(64, fabsl(float_value(arg_words(args, count, 0), 64)));
}

uint64_t lib_fabsf(Machine &, const Arg *args, size_t count)
{
	return float_word(32, fabsl(float_value(arg_words(args, count, 0), 32)));
}

uint64_t lib_ldexp(Machine &, const Arg *args, size_t count)
{
	// The value is scaled by a power of two, so (3.0, 2) gives 12.0.
	return float_word(64, ldexp((double) float_value(arg_words(args, count, 0), 64), (int) word(args, count, 1)));
}

uint64_t lib_ldexpf(Machine &, const Arg *args, size_t count)
{
	return float_word(32, ldexpf((float) float_value(arg_words(args, count, 0), 32), (int) word(args, count, 1)));
}

// Pairs the name a program calls with the hook that carries it out; a function's position in
// builtins is its index.
struct Builtin {
	const char *name;
	Hook hook;
};

// name, hook
const Builtin builtins[] = {
	{"printf", lib_printf},     {"sprintf", lib_sprintf},   {"snprintf", lib_snprintf},
	{"puts", lib_puts},         {"putchar", lib_putchar},   {"exit", lib_exit},
	{"abort", lib_abort},       {"__assert_fail", lib_assert_fail},
	{"memcpy", lib_memcpy},     {"memmove", lib_memcpy},    {"memset", lib_memset},
	{"memcmp", lib_memcmp},     {"strcmp", lib_strcmp},     {"strlen", lib_strlen},
	{"strcpy", lib_strcpy},     {"malloc", lib_malloc},     {"calloc", lib_calloc},
	{"free", lib_free},         {"abs", lib_abs},           {"labs", lib_labs},
	{"fabs", lib_fabs},         {"fabsf", lib_fabsf},       {"ldexp", lib_ldexp},
	{"ldexpf", lib_ldexpf},
};

} // namespace

int builtin_index(const std::string &name)
{
	// The compiler's builtin spellings of the same functions.
	std::string plain = name.rfind("__builtin_", 0) == 0 ? name.substr(10) : name;
	// The search is linear, and -1 means the name is not a supported function. For example,
	// "__builtin_memcpy" loses its first ten characters and matches "memcpy".
	for (size_t i = 0; i < std::size(builtins); i++)
		if (plain == builtins[i].name)
			return (int) i;
	return -1;
}

const char *builtin_name(int index)
{
	// The index is not range-checked, so it must be one that builtin_index returned, from 0 to
	// builtin_count() - 1.
	return builtins[index].name;
}

int builtin_count()
{
	return (int) std::size(builtins);
}

uint64_t call_builtin(Machine &m, int index, const Arg *args, size_t count)
{
	// The same precondition applies: the index must come from builtin_index, and the hook receives
	// this call's arguments as they are.
	return builtins[index].hook(m, args, count);
}

} // namespace lr
