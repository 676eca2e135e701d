// The execution loop. Every value is kept at its width, zero-extended in
// its 64-bit word (wider values take consecutive words), so an operation
// reads its operands as they are and masks only what it makes. Integer
// operations of up to 64 bits run in the loop itself; wider, floating and
// other rare operations go through slow_step.
//
// A phi takes the value of the phi source among its own that ran last:
// each phi source stamps its pseudo when it runs. This is what the copies
// of the conversion out of SSA do, so both listings mean the same thing.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "machine.h"

namespace lr {

namespace {

// Interprets the decoded functions on a Machine. Frames share one word array and one stamp array:
// push appends a frame's words, copied from its function's frame template, and carves
// 16-byte-aligned stack locals, and a return cuts both back. Most instructions run inline with
// 64-bit arithmetic, and those flagged F_SLOW go to slow_step. Errors go through Machine::fail,
// which keeps only the first outcome; stop then adds the function and listing line, and run
// returns 0. FRAME_LIMIT caps the number of frames, so deep recursion ends as unsupported.
constexpr size_t FRAME_LIMIT = 200000;

// Keeps the low width bits. Widths 0 and 64 or more return v unchanged, which also avoids an
// undefined shift by 64; mask(0x1ff, 8) = 0xff.
inline uint64_t mask(uint64_t v, uint32_t width)
{
	return width >= 64 || width == 0 ? v : v & ((1ull << width) - 1);
}

// Moves the low width bits to the top, then shifts them back arithmetically: sext(0xff, 8) = -1
// and sext(0x7f, 8) = 127.
inline int64_t sext(uint64_t v, uint32_t width)
{
	if (width >= 64 || width == 0)
		return (int64_t) v;
	unsigned shift = 64 - width;
	return (int64_t) (v << shift) >> shift;
}

// Words taken by a value of width bits: 1 for up to 64 bits, 0 included, otherwise rounded up, so
// 80 gives 2 and 128 gives 2.
inline uint32_t words_of(uint32_t width)
{
	return width <= 64 ? 1 : (width + 63) / 64;
}

// Rounds up, so 1 bit takes 1 byte and 80 bits take 10.
inline uint32_t bytes_of(uint32_t width)
{
	return (width + 7) / 8;
}

// Copies a multiword value and clears the bits above width in its top word, so an 80-bit value
// keeps 16 bits of its second word.
void copy_words(uint64_t *to, const uint64_t *from, uint32_t width)
{
	uint32_t n = words_of(width);
	memcpy(to, from, n * 8);
	if (width % 64)
		to[n - 1] = mask(to[n - 1], width % 64);
}

// Integers of 65 to 128 bits.
using u128 = unsigned __int128;
using s128 = __int128;

// Reads up to 128 bits from one or two words, touching w[1] only above 64 bits, and clears the
// bits above width.
u128 get128(const uint64_t *w, uint32_t width)
{
	u128 v = w[0];
	if (width > 64)
		v |= (u128) w[1] << 64;
	if (width < 128)
		v &= ((u128) 1 << width) - 1;
	return v;
}

s128 sget128(const uint64_t *w, uint32_t width)
{
	// The sign bit is bit width - 1; for width 80, a set bit 79 fills bits 80 to 127 with ones.
	u128 v = get128(w, width);
	if (width < 128 && (v >> (width - 1)) & 1)
		v |= ~(u128) 0 << width;
	return (s128) v;
}

// Writes only the words that the width needs, so a value of 64 bits or fewer never touches w[1].
void put128(uint64_t *w, uint32_t width, u128 v)
{
	if (width < 128)
		v &= ((u128) 1 << width) - 1;
	w[0] = (uint64_t) v;
	if (width > 64)
		w[1] = (uint64_t) (v >> 64);
}

// Float, double, and 128 for the x87 extended format held in two words.
bool is_float_width(uint32_t width)
{
	return width == 32 || width == 64 || width == 128;
}

// Any op other than add, subtract or multiply divides; callers pass only the four floating
// arithmetic ops.
template <typename T> T arith(Op op, T x, T y)
{
	switch (op) {
	case OP_FADD: return x + y;
	case OP_FSUB: return x - y;
	case OP_FMUL: return x * y;
	default: return x / y;
	}
}

// A binary floating operation in the type of its width, so that a double
// operation rounds once, as the hardware does.
long double float_arith(Op op, long double x, long double y, uint32_t width)
{
	if (width == 32)
		return arith<float>(op, (float) x, (float) y);
	if (width == 64)
		return arith<double>(op, (double) x, (double) y);
	return arith<long double>(op, x, y);
}

// Ordered predicates are false when either side is NaN, as C++ comparisons already give. Unordered
// ones are the negation of the opposite ordered test, so OP_FCMPULT is !(x >= y), which is true
// when either side is NaN.
bool float_compare(Op op, long double x, long double y)
{
	bool unordered = std::isnan(x) || std::isnan(y);
	switch (op) {
	case OP_FCMPORD: return !unordered;
	case OP_FCMPUNO: return unordered;
	case OP_FCMPOEQ: return x == y;
	case OP_FCMPUEQ: return unordered || x == y;
	case OP_FCMPONE: return !unordered && x != y;
	case OP_FCMPUNE: return !(x == y);
	case OP_FCMPOLT: return x < y;
	case OP_FCMPULT: return !(x >= y);
	case OP_FCMPOLE: return x <= y;
	case OP_FCMPULE: return !(x > y);
	case OP_FCMPOGE: return x >= y;
	case OP_FCMPUGE: return !(x < y);
	case OP_FCMPOGT: return x > y;
	default: return !(x <= y);    // OP_FCMPUGT
	}
}

// Floating to integer, without the host's undefined behaviour: a value out
// of range gives the x86 "integer indefinite" pattern, as cvttsd2si does.
uint64_t float_to_int(long double v, bool is_signed)
{
	// NaN also gives the indefinite pattern 1 << 63.
	if (std::isnan(v))
		return 1ull << 63;
	v = truncl(v);
	// Values in the signed 64-bit range convert directly, which also serves unsigned results: -1.0
	// gives 0xffffffffffffffff. Only unsigned conversion also accepts values from 2^63 up to below
	// 2^64.
	if (v >= -9223372036854775808.0L && v < 9223372036854775808.0L)
		return (uint64_t) (int64_t) v;
	if (!is_signed && v >= 0 && v < 18446744073709551616.0L)
		return (uint64_t) v;
	return 1ull << 63;
}

// Equality and the B and A families use the unsigned values, and LT, LE, GT and GE use the signed
// ones; the caller passes both forms of each operand.
bool int_compare(Op op, u128 ux, u128 uy, s128 sx, s128 sy)
{
	switch (op) {
	case OP_SETEQ: return ux == uy;
	case OP_SETNE: return ux != uy;
	case OP_SETLT: return sx < sy;
	case OP_SETLE: return sx <= sy;
	case OP_SETGT: return sx > sy;
	case OP_SETGE: return sx >= sy;
	case OP_SETB: return ux < uy;
	case OP_SETBE: return ux <= uy;
	case OP_SETA: return ux > uy;
	default: return ux >= uy;     // OP_SETAE
	}
}

// Signed division's two traps, at any width up to 128.
bool division_traps(Machine &m, u128 divisor, s128 x, s128 y, uint32_t width, bool is_signed)
{
	// The zero test uses the unsigned divisor, so every bit of the width counts.
	if (divisor == 0) {
		m.fail(Outcome::trap, "division by zero");
		return true;
	}
	// The most negative value of the width, -128 for 8 bits. At 128 bits it is built from the
	// unsigned 1 << 127, because the signed shift would overflow. Unsigned division passes
	// is_signed false, so only the zero test applies.
	s128 min = width >= 128 ? (s128) ((u128) 1 << 127) : -((s128) 1 << (width - 1));
	if (is_signed && y == -1 && x == min) {
		m.fail(Outcome::trap, "signed division overflow");
		return true;
	}
	return false;
}

// Integer operations wider than 64 bits.
bool wide_integer(Machine &m, uint64_t *R, const DInsn &I)
{
	// Integer operations of 65 to 128 bits run on __int128 values read from consecutive words, and
	// wider ones fail as unsupported. The result is cut to the width by put128.
	uint32_t w = I.size;
	if (w > 128) {
		m.fail(Outcome::unsupported, "integer operation of " + std::to_string(w) + " bits");
		return false;
	}
	u128 x = get128(&R[I.a], w);
	u128 y = I.b != NO_SLOT ? get128(&R[I.b], w) : 0;
	s128 sx = sget128(&R[I.a], w), sy = I.b != NO_SLOT ? sget128(&R[I.b], w) : 0;
	u128 r;
	// A shift count is the low word of the second operand; counts at or past the width give 0, or
	// all sign bits for ASR.
	uint64_t count = I.b != NO_SLOT ? R[I.b] : 0;
	switch (I.op) {
	case OP_ADD: r = x + y; break;
	case OP_SUB: r = x - y; break;
	case OP_MUL: r = x * y; break;
	case OP_AND: r = x & y; break;
	case OP_OR: r = x | y; break;
	case OP_XOR: r = x ^ y; break;
	case OP_NOT: r = ~x; break;
	case OP_NEG: r = -x; break;
	case OP_SHL: r = count >= w ? 0 : x << count; break;
	case OP_LSR: r = count >= w ? 0 : x >> count; break;
	case OP_ASR: r = (u128) (count >= w ? sx >> (w - 1) : sx >> count); break;
	case OP_DIVU: case OP_MODU:
		if (division_traps(m, y, sx, sy, w, false))
			return false;
		r = I.op == OP_DIVU ? x / y : x % y;
		break;
	case OP_DIVS: case OP_MODS:
		if (division_traps(m, y, sx, sy, w, true))
			return false;
		r = (u128) (I.op == OP_DIVS ? sx / sy : sx % sy);
		break;
	default:
		m.fail(Outcome::unsupported, std::string("wide ") + op_info[I.op].name);
		return false;
	}
	put128(&R[I.dst], w, r);
	return true;
}

// Conversions whose source or result is floating or wider than 64 bits.
bool convert(Machine &m, uint64_t *R, const DInsn &I)
{
	// imm holds the source width and size the result width. Any combination the switch does not
	// handle falls through to an unsupported failure that names both widths.
	uint32_t from = (uint32_t) I.imm, to = I.size;
	switch (I.op) {
	case OP_FCVTF:
		if (!is_float_width(from) || !is_float_width(to))
			break;
		if (to == 32)
			set_float(&R[I.dst], to, (float) float_value(&R[I.a], from));
		else if (to == 64)
			set_float(&R[I.dst], to, (double) float_value(&R[I.a], from));
		else
			set_float(&R[I.dst], to, float_value(&R[I.a], from));
		return true;
	case OP_SCVTF: case OP_UCVTF: {
		if (!is_float_width(to) || from > 128)
			break;
		s128 sv = sget128(&R[I.a], from);
		u128 uv = get128(&R[I.a], from);
		// Round once, in the result's own type.
		if (to == 32)
			set_float(&R[I.dst], to, I.op == OP_SCVTF ? (float) sv : (float) uv);
		else if (to == 64)
			set_float(&R[I.dst], to, I.op == OP_SCVTF ? (double) sv : (double) uv);
		else
			set_float(&R[I.dst], to, I.op == OP_SCVTF ? (long double) sv : (long double) uv);
		return true;
	}
	case OP_FCVTS: case OP_FCVTU:
		if (!is_float_width(from) || to > 64)
			break;
		// The integer result is cut to the target width, so an out-of-range conversion to 32 bits
		// turns the 1 << 63 pattern into 0.
		R[I.dst] = mask(float_to_int(float_value(&R[I.a], from), I.op == OP_FCVTS), to);
		return true;
	case OP_TRUNC: case OP_ZEXT: case OP_SEXT: case OP_PTRCAST: case OP_PTRTU: case OP_UTPTR: {
		if (from > 128 || to > 128)
			break;
		// SEXT sign-extends to 128 bits first, and the other ops zero-extend; the value is then
		// cut to the result width.
		u128 v = I.op == OP_SEXT ? (u128) sget128(&R[I.a], from) : get128(&R[I.a], from);
		if (to > 64)
			put128(&R[I.dst], to, v);
		else
			R[I.dst] = mask((uint64_t) v, to);
		return true;
	}
	default:
		break;
	}
	m.fail(Outcome::unsupported, std::string(op_info[I.op].name) + " from " + std::to_string(from) +
	                                 " to " + std::to_string(to) + " bits");
	return false;
}

// Picks, among the I.c sources listed in phi_sources from I.aux, the slot with the highest stamp,
// meaning the source whose PHISOURCE ran last. A new frame's stamps are 0 and every stamp given
// out is at least 1, so a source that has not run in this frame is never picked; NO_SLOT means
// none has run.
uint32_t pick_phi(const DFunction &fn, const uint64_t *S, const DInsn &I)
{
	uint32_t best = NO_SLOT;
	uint64_t latest = 0;
	for (uint32_t i = 0; i < I.c; i++) {
		uint32_t slot = fn.phi_sources[I.aux + i];
		if (S[slot] > latest) {
			latest = S[slot];
			best = slot;
		}
	}
	return best;
}

bool slow_step(Machine &m, const DFunction &fn, uint64_t *R, uint64_t *S, const DInsn &I)
{
	uint32_t w = I.size;
	switch (I.op) {
	case OP_COPY:
		// A copy flagged F_INEXACT sets inexact_constant on the machine.
		if (I.flags & F_INEXACT)
			m.inexact_constant = true;
		copy_words(&R[I.dst], &R[I.a], w);
		return true;
	case OP_PHISOURCE:
		copy_words(&R[I.dst], &R[I.a], w);
		// The stamp comes from the machine-wide counter, so it orders the sources over the whole
		// run, not only within this frame.
		S[I.dst] = ++m.stamp;
		return true;
	case OP_PHI: {
		uint32_t best = pick_phi(fn, S, I);
		for (uint32_t i = 0; i < words_of(w); i++)
			R[I.dst + i] = best == NO_SLOT ? FILL_WORD : R[best + i];
		if (w % 64)
			R[I.dst + words_of(w) - 1] = mask(R[I.dst + words_of(w) - 1], w % 64);
		return true;
	}
	case OP_SELECT:
		// Only the first word of the condition is tested.
		copy_words(&R[I.dst], R[I.a] ? &R[I.b] : &R[I.c], w);
		return true;
	case OP_LOAD: {
		const uint8_t *p = m.at(R[I.a] + (uint64_t) I.imm, bytes_of(w), false);
		if (!p)
			return false;
		// Clearing all words first leaves the bytes above bytes_of(w) at zero; an 80-bit load
		// fills 10 bytes and leaves the other 6 clear.
		memset(&R[I.dst], 0, words_of(w) * 8);
		memcpy(&R[I.dst], p, bytes_of(w));
		return true;
	}
	case OP_STORE: {
		uint8_t *p = m.at(R[I.b] + (uint64_t) I.imm, bytes_of(w), true);
		if (!p)
			return false;
		// Stores bytes_of(w) bytes, so an 80-bit value writes 10 of its 16.
		memcpy(p, &R[I.a], bytes_of(w));
		return true;
	}
	case OP_FADD: case OP_FSUB: case OP_FMUL: case OP_FDIV:
		set_float(&R[I.dst], w, float_arith(I.op, float_value(&R[I.a], w), float_value(&R[I.b], w), w));
		return true;
	case OP_FNEG:
		set_float(&R[I.dst], w, -float_value(&R[I.a], w));
		return true;
	case OP_FMADD:
		set_float(&R[I.dst], w, float_value(&R[I.a], w) * float_value(&R[I.b], w) + float_value(&R[I.c], w));
		return true;
	case OP_FCVTU: case OP_FCVTS: case OP_UCVTF: case OP_SCVTF: case OP_FCVTF:
	case OP_TRUNC: case OP_ZEXT: case OP_SEXT: case OP_PTRCAST: case OP_PTRTU: case OP_UTPTR:
		return convert(m, R, I);
	case OP_SLICE: {
		// Takes w bits starting at bit imm of a source of aux bits; a 128-bit source with imm 64
		// and w 32 gives bits 64 to 95.
		uint32_t from = I.aux;
		if (from > 128 || w > 64) {
			m.fail(Outcome::unsupported, "slice of " + std::to_string(from) + " bits");
			return false;
		}
		u128 v = get128(&R[I.a], from) >> I.imm;
		R[I.dst] = mask((uint64_t) v, w);
		return true;
	}
	default:
		break;
	}
	// Comparisons are matched by op range after the switch, so FCMPORD..FCMPUNO and SETEQ..SETNE
	// must stay contiguous in the Op enum. imm holds the operand width.
	if (I.op >= OP_FCMPORD && I.op <= OP_FCMPUNO) {
		uint32_t width = (uint32_t) I.imm;
		R[I.dst] = float_compare(I.op, float_value(&R[I.a], width), float_value(&R[I.b], width));
		return true;
	}
	if (I.op >= OP_SETEQ && I.op <= OP_SETNE) {
		uint32_t width = (uint32_t) I.imm;
		// A comparison flagged F_GUESSED sets guessed_width on the machine.
		if (I.flags & F_GUESSED)
			m.guessed_width = true;
		if (width > 128) {
			m.fail(Outcome::unsupported, "comparison of " + std::to_string(width) + " bits");
			return false;
		}
		R[I.dst] = int_compare(I.op, get128(&R[I.a], width), get128(&R[I.b], width),
		                       sget128(&R[I.a], width), sget128(&R[I.b], width));
		return true;
	}
	return wide_integer(m, R, I);
}

bool switch_matches(const CaseEntry &e, uint64_t value, uint32_t width)
{
	// A single value matches after it is cut to the width, so a case of -1 on an 8-bit switch
	// matches 0xff.
	if (e.low == e.high)
		return mask((uint64_t) e.low, width) == value;
	// Ranges: the listing does not show the signedness of the switch; bounds
	// below zero or above the signed range tell it.
	int64_t s = sext(value, width);
	// A high bound at or above 2^(width-1) can only be meant as unsigned. On 8 bits the value 0xc8
	// counts as 200 for the range 100..200, but as -56 for the range -5..5.
	bool use_unsigned = width < 64 && e.high >= ((int64_t) 1 << (width - 1));
	if (e.low < 0 || !use_unsigned)
		return e.low <= s && s <= e.high;
	return (uint64_t) e.low <= value && value <= (uint64_t) e.high;
}

// The first matching entry in table order wins. With no match it returns default_pc, which may be
// NO_SLOT; run then traps.
uint32_t switch_target(const SwitchTable &t, uint64_t value, uint32_t width)
{
	for (const CaseEntry &e : t.cases)
		if (switch_matches(e, value, width))
			return e.block;
	return t.default_pc;
}

// Interpreter state kept around the Machine: scratch and args are buffers reused for return
// values, outgoing argument words and builtin arguments, so calls do not allocate new ones each
// time.
struct Runner {
	Machine &m;
	std::vector<uint64_t> scratch;
	std::vector<Arg> args;

	bool push(uint32_t callee, const uint64_t *values, const std::vector<uint32_t> &widths,
	          uint32_t return_slot, uint32_t return_size);
	uint64_t run(size_t depth);
	// Says where the run stopped.
	uint64_t stop(const DFunction &fn, const DInsn &I)
	{
		// Adds to the message set by the failing call; the 0 it returns is what run gives on any
		// stop.
		m.message += " (in " + fn.name + ", listing line " + std::to_string(I.line) + ")";
		return 0;
	}
};

// Enters a callee. It checks FRAME_LIMIT, grows the word and stamp arrays by the callee's frame,
// and copies the frame template in. It then gives each stack local a 16-byte-aligned block filled
// with FILL_BYTE or with its initial bytes, stores the block's address in the local's slot, and
// copies the arguments. The Frame records the old stack top, so a return frees the locals by going
// back to it.
bool Runner::push(uint32_t callee, const uint64_t *values, const std::vector<uint32_t> &widths,
                  uint32_t return_slot, uint32_t return_size)
{
	const DFunction &g = m.functions[callee];
	if (m.frames.size() >= FRAME_LIMIT) {
		m.fail(Outcome::unsupported, "calls nested deeper than " + std::to_string(FRAME_LIMIT));
		return false;
	}
	// Function, pc 0, base index in m.words, stack mark, and the slot and width at which the
	// caller wants the result.
	Frame f{callee, 0, m.words.size(), m.stack_top, return_slot, return_size};
	m.words.resize(f.base + g.frame.size());
	// Growth value-initialises the new stamps to 0, so no phi source of the new frame counts as
	// having run.
	m.stamps.resize(f.base + g.frame.size());
	if (!g.frame.empty())
		memcpy(m.words.data() + f.base, g.frame.data(), g.frame.size() * 8);
	Region &stack = m.stack();
	for (const LocalChunk &local : g.locals) {
		// Every local gets a byte at least, so that two have two addresses.
		uint64_t size = std::max<uint64_t>(local.size, 1);
		// With stack_top 20 and a 6-byte local, at becomes 32 and stack_top 38.
		uint64_t at = (m.stack_top + 15) & ~15ull;
		// size is tested alone first, so at + size cannot wrap around.
		if (size > STACK_LIMIT || at + size > STACK_LIMIT) {
			m.fail(Outcome::unsupported, "stack of more than " + std::to_string(STACK_LIMIT) + " bytes");
			return false;
		}
		m.stack_top = at + size;
		// Growth at least doubles the buffer; bytes past stack_top stay allocated for later calls.
		if (stack.bytes.size() < m.stack_top)
			stack.bytes.resize(std::max<uint64_t>(m.stack_top, stack.bytes.size() * 2));
		memset(stack.bytes.data() + at, FILL_BYTE, size);
		if (local.init) {
			const uint8_t *from = m.at(local.init, local.size, false);
			if (!from)
				return false;
			memcpy(stack.bytes.data() + at, from, local.size);
		}
		m.words[f.base + local.slot] = STACK_BASE + at;
	}
	// The stack region's limit now covers the new locals; lookups such as read_string stop at a
	// region's limit.
	stack.limit = m.stack_top;
	// Arguments: each at its parameter's width; missing ones stay filled.
	size_t offset = 0;
	for (size_t j = 0; j < widths.size(); j++) {
		// Extra arguments, and parameters without a slot, still move offset on by their words, so
		// later arguments line up. A 64-bit argument to a 128-bit parameter gets 0 in its second
		// word.
		if (j < g.arg_slots.size() && g.arg_slots[j] != NO_SLOT) {
			uint32_t pw = g.arg_widths[j];
			uint64_t *to = m.words.data() + f.base + g.arg_slots[j];
			for (uint32_t i = 0; i < words_of(pw); i++)
				to[i] = i < words_of(widths[j]) ? values[offset + i] : 0;
			if (pw % 64)
				to[words_of(pw) - 1] = mask(to[words_of(pw) - 1], pw % 64);
		}
		offset += words_of(widths[j]);
	}
	m.frames.push_back(f);
	return true;
}

// Runs until the frame count falls back to depth and returns the low word of that return value, or
// until a failure, when it returns 0 through stop. After every call and return it jumps to enter
// to reload frame, R, S and code: push and return resize m.words, m.stamps and m.frames, which can
// move them.
uint64_t Runner::run(size_t depth)
{
	for (;;) {
	enter:
		Frame &frame = m.frames.back();
		const DFunction &fn = m.functions[frame.function];
		uint64_t *R = m.words.data() + frame.base;
		uint64_t *S = m.stamps.data() + frame.base;
		const DInsn *code = fn.code.data();
		// pc is a local copy; it is written back to frame.pc only before a call, so the caller
		// resumes after the call.
		uint32_t pc = frame.pc;
		for (;;) {
			const DInsn &I = code[pc++];
			// Each instruction, inline or slow, costs one step from the machine-wide budget, and
			// nested calls draw on the same budget.
			if (--m.steps_left == 0) {
				m.fail(Outcome::too_long, "step limit reached");
				return stop(fn, I);
			}
			if (I.flags & F_SLOW) {
				if (!slow_step(m, fn, R, S, I))
					return stop(fn, I);
				continue;
			}
			uint32_t w = I.size;
			switch (I.op) {
			case OP_ADD: R[I.dst] = mask(R[I.a] + R[I.b], w); break;
			case OP_SUB: R[I.dst] = mask(R[I.a] - R[I.b], w); break;
			case OP_MUL: R[I.dst] = mask(R[I.a] * R[I.b], w); break;
			case OP_AND: R[I.dst] = R[I.a] & R[I.b] & mask(~0ull, w); break;
			case OP_OR: R[I.dst] = mask(R[I.a] | R[I.b], w); break;
			case OP_XOR: R[I.dst] = mask(R[I.a] ^ R[I.b], w); break;
			// Counts of the width or more give 0 instead of the host's undefined shift; on 8 bits,
			// 1 << 9 gives 0.
			case OP_SHL: R[I.dst] = R[I.b] >= w ? 0 : mask(R[I.a] << R[I.b], w); break;
			case OP_LSR: R[I.dst] = R[I.b] >= w ? 0 : mask(R[I.a], w) >> R[I.b]; break;
			case OP_ASR:
				// The count is clamped to width - 1, so on 8 bits 0x80 shifted by 10 gives 0xff.
				R[I.dst] = mask((uint64_t) (sext(R[I.a], w) >> (R[I.b] >= w ? w - 1 : R[I.b])), w);
				break;
			case OP_DIVU: case OP_MODU: {
				uint64_t x = mask(R[I.a], w), y = mask(R[I.b], w);
				if (division_traps(m, y, 0, 0, w, false))
					return stop(fn, I);
				R[I.dst] = I.op == OP_DIVU ? x / y : x % y;
				break;
			}
			case OP_DIVS: case OP_MODS: {
				// Operands are sign-extended from the width and the result is cut back to it, so
				// -7 / 2 on 8 bits gives 0xfd, which is -3.
				int64_t x = sext(R[I.a], w), y = sext(R[I.b], w);
				if (division_traps(m, (uint64_t) y, x, y, w, true))
					return stop(fn, I);
				R[I.dst] = mask((uint64_t) (I.op == OP_DIVS ? x / y : x % y), w);
				break;
			}
			// imm is the operand width, and the result is 0 or 1.
			case OP_SETEQ: R[I.dst] = mask(R[I.a], (uint32_t) I.imm) == mask(R[I.b], (uint32_t) I.imm); break;
			case OP_SETNE: R[I.dst] = mask(R[I.a], (uint32_t) I.imm) != mask(R[I.b], (uint32_t) I.imm); break;
			case OP_SETLT: R[I.dst] = sext(R[I.a], (uint32_t) I.imm) < sext(R[I.b], (uint32_t) I.imm); break;
			case OP_SETLE: R[I.dst] = sext(R[I.a], (uint32_t) I.imm) <= sext(R[I.b], (uint32_t) I.imm); break;
			case OP_SETGT: R[I.dst] = sext(R[I.a], (uint32_t) I.imm) > sext(R[I.b], (uint32_t) I.imm); break;
			case OP_SETGE: R[I.dst] = sext(R[I.a], (uint32_t) I.imm) >= sext(R[I.b], (uint32_t) I.imm); break;
			case OP_SETB: R[I.dst] = mask(R[I.a], (uint32_t) I.imm) < mask(R[I.b], (uint32_t) I.imm); break;
			case OP_SETBE: R[I.dst] = mask(R[I.a], (uint32_t) I.imm) <= mask(R[I.b], (uint32_t) I.imm); break;
			case OP_SETA: R[I.dst] = mask(R[I.a], (uint32_t) I.imm) > mask(R[I.b], (uint32_t) I.imm); break;
			case OP_SETAE: R[I.dst] = mask(R[I.a], (uint32_t) I.imm) >= mask(R[I.b], (uint32_t) I.imm); break;
			case OP_NOT: R[I.dst] = mask(~R[I.a], w); break;
			case OP_NEG: R[I.dst] = mask(-R[I.a], w); break;
			case OP_TRUNC: R[I.dst] = mask(R[I.a], w); break;
			case OP_ZEXT: case OP_PTRCAST: case OP_PTRTU: case OP_UTPTR:
				// The operand is cut to the source width imm, then to the result width.
				R[I.dst] = mask(mask(R[I.a], (uint32_t) I.imm), w);
				break;
			case OP_SEXT: R[I.dst] = mask((uint64_t) sext(R[I.a], (uint32_t) I.imm), w); break;
			case OP_COPY: R[I.dst] = mask(R[I.a], w); break;
			// Only the first word of the condition is tested, and the chosen word is copied as it
			// is.
			case OP_SELECT: R[I.dst] = R[I.a] ? R[I.b] : R[I.c]; break;
			case OP_PHISOURCE:
				R[I.dst] = R[I.a];
				S[I.dst] = ++m.stamp;
				break;
			case OP_PHI: {
				uint32_t best = pick_phi(fn, S, I);
				// When no source has run yet, the phi reads FILL_WORD cut to its width.
				R[I.dst] = best == NO_SLOT ? mask(FILL_WORD, w) : R[best];
				break;
			}
			case OP_LOAD: {
				uint32_t n = bytes_of(w);
				const uint8_t *p = m.at(R[I.a] + (uint64_t) I.imm, n, false);
				if (!p)
					return stop(fn, I);
				uint64_t v = 0;
				// n bytes go into a zeroed word, and the mask drops the unused bits of the last
				// byte, so a 1-bit load keeps only bit 0.
				memcpy(&v, p, n);
				R[I.dst] = mask(v, w);
				break;
			}
			case OP_STORE: {
				uint32_t n = bytes_of(w);
				uint8_t *p = m.at(R[I.b] + (uint64_t) I.imm, n, true);
				if (!p)
					return stop(fn, I);
				memcpy(p, &R[I.a], n);
				break;
			}
			case OP_BR: pc = I.a; break;
			case OP_CBR: pc = R[I.a] ? I.b : I.c; break;
			case OP_SWITCH: {
				uint32_t target = switch_target(fn.switches[I.aux], mask(R[I.a], w), w);
				if (target == NO_SLOT) {
					m.fail(Outcome::trap, "switch without a matching entry");
					return stop(fn, I);
				}
				pc = target;
				break;
			}
			case OP_JMP_INDIRECT: {
				uint64_t v = R[I.a];
				// A label's address is LABEL_BASE plus the function index shifted left by 16 plus
				// the block number, so a jump can only land on the listed blocks of the running
				// function. A value among the foreign code addresses is reported as unsupported
				// under that code's name.
				uint64_t own = LABEL_BASE + ((uint64_t) frame.function << 16);
				const auto &targets = fn.jump_targets[I.aux];
				bool listed = false;
				for (uint32_t b : targets)
					listed |= v == own + b;
				if (!listed) {
					bool foreign = v >= FOREIGN_CODE && v < FOREIGN_CODE + 16 * m.foreign_code.size();
					m.fail(foreign ? Outcome::unsupported : Outcome::trap,
					       foreign ? "indirect jump to " + m.foreign_code[(v - FOREIGN_CODE) / 16]
					               : "indirect jump to an address that is no target of it");
					return stop(fn, I);
				}
				// block_pc turns the block number into the pc where that block starts.
				pc = fn.block_pc[v - own];
				break;
			}
			case OP_UNREACHABLE:
				m.fail(Outcome::trap, "unreachable code reached");
				return stop(fn, I);
			case OP_BAD: {
				const std::string &why = fn.messages[I.aux];
				m.fail(I.flags & F_FAULT ? Outcome::trap : Outcome::unsupported, why);
				return stop(fn, I);
			}
			case OP_RET: {
				// done is a copy, because pop_back destroys the frame that frame refers to.
				Frame done = frame;
				uint32_t rw = words_of(I.size);
				// The value is saved to scratch before the frame's words are dropped; with no
				// value it stays all zeros.
				scratch.assign(rw, 0);
				if (I.a != NO_SLOT)
					copy_words(scratch.data(), &R[I.a], I.size);
				m.frames.pop_back();
				m.words.resize(done.base);
				m.stamps.resize(done.base);
				m.stack_top = done.stack_mark;
				m.stack().limit = m.stack_top;
				// Returning from the frame that this run started with ends the run with the low
				// word of the value.
				if (m.frames.size() == depth)
					return scratch[0];
				// The value is widened or cut to the width of the caller's slot, with missing
				// words set to 0.
				if (done.return_slot != NO_SLOT) {
					uint64_t *to = m.words.data() + m.frames.back().base + done.return_slot;
					for (uint32_t i = 0; i < words_of(done.return_size); i++)
						to[i] = i < rw ? scratch[i] : 0;
					if (done.return_size % 64)
						to[words_of(done.return_size) - 1] =
						    mask(to[words_of(done.return_size) - 1], done.return_size % 64);
				}
				goto enter;
			}
			case OP_CALL: {
				const CallSite &site = fn.calls[I.aux];
				uint32_t callee = site.callee;
				if (callee == NO_SLOT) {
					// A function pointer is FUNCTION_BASE plus 16 times the function index. An
					// address off that grid or past the last function traps, unless it falls among
					// the foreign code entries, which are reported as unsupported.
					uint64_t v = R[I.a], index = (v - FUNCTION_BASE) / 16;
					if (v < FUNCTION_BASE || (v - FUNCTION_BASE) % 16 || index >= m.functions.size()) {
						bool foreign = v >= FOREIGN_CODE && v < FOREIGN_CODE + 16 * m.foreign_code.size();
						m.fail(foreign ? Outcome::unsupported : Outcome::trap,
						       foreign ? "call of " + m.foreign_code[(v - FOREIGN_CODE) / 16]
						               : "call through a pointer that is no function");
						return stop(fn, I);
					}
					callee = (uint32_t) index;
				}
				const DFunction &g = m.functions[callee];
				// Builtins run directly on the caller's words without a frame; a failure shows up
				// only in m.outcome.
				if (g.is_builtin) {
					args.clear();
					for (size_t j = 0; j < site.args.size(); j++)
						args.push_back({&R[site.args[j]], site.widths[j]});
					uint64_t r = call_builtin(m, g.builtin, args.data(), args.size());
					if (m.outcome != Outcome::running)
						return stop(fn, I);
					if (I.dst != NO_SLOT)
						R[I.dst] = mask(r, w);
					break;
				}
				// Saves the resume pc and gathers the argument words into scratch before push
				// grows m.words, which can move R.
				frame.pc = pc;
				scratch.clear();
				for (size_t j = 0; j < site.args.size(); j++)
					for (uint32_t i = 0; i < words_of(site.widths[j]); i++)
						scratch.push_back(R[site.args[j] + i]);
				// When the callee returns, its value goes to I.dst at width w.
				if (!push(callee, scratch.data(), site.widths, I.dst, w))
					return stop(fn, I);
				goto enter;
			}
			default:
				m.fail(Outcome::unsupported, std::string("opcode ") + op_info[I.op].name);
				return stop(fn, I);
			}
		}
	}
}

} // namespace

// Compares x and y as values of width bits, in the same way the inline and slow paths do.
bool integer_compare(Op op, uint64_t x, uint64_t y, uint32_t width)
{
	return int_compare(op, mask(x, width), mask(y, width), sext(x, width), sext(y, width));
}

// Floating values by width: float, double, and the x87 extended format in
// the low ten bytes of 128 bits.
long double float_value(const uint64_t *w, uint32_t width)
{
	// The x87 value is read from the first 10 bytes into a long double, which on x86-64 uses that
	// layout.
	if (width == 32) {
		float v;
		uint32_t bits = (uint32_t) w[0];
		memcpy(&v, &bits, 4);
		return v;
	}
	if (width == 64) {
		double v;
		memcpy(&v, w, 8);
		return v;
	}
	long double v = 0;
	memcpy(&v, w, 10);
	return v;
}

// Writes the value in the format of its width; for 128 bits both words are cleared first, so the 6
// bytes above the 10 written are zero.
void set_float(uint64_t *w, uint32_t width, long double v)
{
	if (width == 32) {
		float f = (float) v;
		uint32_t bits;
		memcpy(&bits, &f, 4);
		w[0] = bits;
	} else if (width == 64) {
		double d = (double) v;
		memcpy(w, &d, 8);
	} else {
		w[0] = w[1] = 0;
		memcpy(w, &v, 10);
	}
}

// Only the first failure counts: once outcome has left running, later calls change neither outcome
// nor message.
void Machine::fail(Outcome how, const std::string &text)
{
	if (outcome != Outcome::running)
		return;
	outcome = how;
	message = text;
}

// Says read-only when a store falls inside the read-only region's live bytes; addresses below
// ro().base wrap around in the unsigned subtraction and fail that test.
void Machine::fail_access(uint64_t address, uint64_t n, bool write)
{
	char text[160];
	snprintf(text, sizeof text, "%s of %llu bytes at 0x%llx, %s", write ? "store" : "load",
	         (unsigned long long) n, (unsigned long long) address,
	         write && address - ro().base < ro().limit ? "which is read-only" : "which is not mapped");
	fail(Outcome::trap, text);
}

// Finds the region that holds the address, then takes bytes up to a zero, at most limit of them.
// Reaching the region's limit before a zero traps as an access of n + 1 bytes, while reaching
// limit first returns the shortened text without error. An address in no region traps as a 1-byte
// load.
bool Machine::read_string(uint64_t address, std::string &text, size_t limit)
{
	text.clear();
	for (Region &r : regions) {
		uint64_t offset = address - r.base;
		if (offset >= r.limit)
			continue;
		const uint8_t *p = r.bytes.data() + offset;
		size_t room = r.limit - offset;
		size_t n = 0;
		while (n < room && n < limit && p[n])
			n++;
		if (n == room) {
			fail_access(address, n + 1, false);
			return false;
		}
		text.assign((const char *) p, n);
		return true;
	}
	fail_access(address, 1, false);
	return false;
}

// Bump allocation at heap_top in 16-byte-aligned blocks, filled with zeros or FILL_BYTE. It
// returns the block's HEAP_BASE address, or 0 when HEAP_LIMIT would be passed, and records each
// block in heap_blocks; heap_top only grows here.
uint64_t Machine::allocate(uint64_t size, bool zero)
{
	Region &h = heap();
	uint64_t at = (heap_top + 15) & ~15ull;
	if (size > HEAP_LIMIT || at + size > HEAP_LIMIT)
		return 0;
	heap_top = at + size;
	if (h.bytes.size() < heap_top)
		h.bytes.resize(std::max<uint64_t>(heap_top, h.bytes.size() * 2));
	memset(h.bytes.data() + at, zero ? 0 : FILL_BYTE, size);
	h.limit = heap_top;
	heap_blocks.push_back({HEAP_BASE + at, size});
	return HEAP_BASE + at;
}

// Calls a function from outside the loop, passing each argument as one word widened to its
// parameter's width (64 when the width is unknown or the argument is past the parameter list), and
// runs until that call returns. On failure it drops the frames it added and puts words, stamps and
// the stack top back as the caller had them; the outcome and message stay set.
uint64_t run_function(Machine &m, uint32_t function, const std::vector<uint64_t> &args)
{
	Runner runner{m, {}, {}};
	size_t depth = m.frames.size();
	uint64_t stack_top = m.stack_top;
	const DFunction &g = m.functions[function];
	std::vector<uint32_t> widths(args.size(), 64);
	std::vector<uint64_t> words;
	for (size_t j = 0; j < args.size(); j++) {
		uint32_t w = j < g.arg_widths.size() && g.arg_widths[j] ? g.arg_widths[j] : 64;
		widths[j] = w;
		words.push_back(args[j]);
		for (uint32_t i = 1; i < words_of(w); i++)
			words.push_back(0);
	}
	if (!runner.push(function, words.data(), widths, NO_SLOT, 0))
		return 0;
	uint64_t result = runner.run(depth);
	if (m.outcome != Outcome::running) {
		// Leave the machine as it was before the call.
		m.frames.resize(depth);
		// The remaining frames' words end at the last frame's base plus its frame size, or at 0
		// when no frames remain.
		size_t base = depth ? m.frames.back().base + m.functions[m.frames.back().function].frame.size() : 0;
		m.words.resize(base);
		m.stamps.resize(base);
		m.stack_top = stack_top;
		m.stack().limit = stack_top;
	}
	return result;
}

} // namespace lr
