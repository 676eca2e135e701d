// The machine that runs a decoded listing: one byte-addressed memory of
// regions (read-only data, writable data, heap, stack), functions decoded
// into flat arrays of instructions over numbered value slots, and a stack of
// frames kept in vectors so that deep recursion in the program is not
// recursion here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "listing_run.h"

namespace lr {

// How a run ended.
enum class Outcome : uint8_t {
	running,
	exit,          // main returned or exit() was called: status set
	abort,         // abort() was called
	trap,          // an operation the hardware would trap on, or a bad access
	unsupported,   // something this tool does not model
	too_long,      // the step limit was reached
};

// Where things live in the address space. Code has addresses but no bytes.
constexpr uint64_t FUNCTION_BASE = 0x01000000;   // 16 bytes per function
constexpr uint64_t LABEL_BASE = 0x02000000;      // label addresses: function << 16 | block
constexpr uint64_t FOREIGN_CODE = 0x04000000;    // code known only to the object file
constexpr uint64_t RO_BASE = 0x08000000;
constexpr uint64_t RW_BASE = 0x10000000;
constexpr uint64_t HEAP_BASE = 0x20000000;
constexpr uint64_t STACK_BASE = 0x40000000;
constexpr uint64_t HEAP_LIMIT = 1ull << 28;
constexpr uint64_t STACK_LIMIT = 1ull << 28;

// What fresh locals, fresh heap blocks and undefined values hold: a pattern
// that no program relies on, so that a missing store shows.
constexpr uint8_t FILL_BYTE = 0xa5;
constexpr uint64_t FILL_WORD = 0xa5a5a5a5a5a5a5a5ull;

struct Region {
	uint64_t base = 0;
	std::vector<uint8_t> bytes;
	uint64_t limit = 0;      // accesses at or past base + limit fail
	bool writable = false;
};

// Decoded instruction. Slots index the frame's words; a value wider than
// 64 bits takes consecutive words, lowest first.
struct DInsn {
	Op op;
	uint8_t flags = 0;
	uint32_t size = 0;
	uint32_t dst = 0;
	uint32_t a = 0, b = 0, c = 0;
	int64_t imm = 0;       // offsets, source widths, operand widths
	uint32_t aux = 0;      // index into the function's side tables
	uint32_t line = 0;     // in the listing, for messages
};

constexpr uint32_t NO_SLOT = 0xffffffff;

// DInsn::flags
constexpr uint8_t F_SLOW = 1;      // run by slow_step: wide, floating, rare
constexpr uint8_t F_INEXACT = 2;   // a floating constant that may be rounded
constexpr uint8_t F_FAULT = 4;     // an OP_BAD that is a fault of the listing
constexpr uint8_t F_GUESSED = 8;   // a comparison of two constants at a guessed width

struct SwitchTable {
	std::vector<CaseEntry> cases;    // block fields hold instruction indexes
	uint32_t default_pc = NO_SLOT;
};

struct CallSite {
	uint32_t callee = NO_SLOT;       // function index for a direct call
	std::vector<uint32_t> args;      // slots
	std::vector<uint32_t> widths;    // their widths in bits
};

struct LocalChunk {
	uint32_t slot;
	uint64_t size;
	uint64_t init = 0;               // read-only bytes it starts as, or 0
};

struct DFunction {
	std::string name;
	bool is_builtin = false;
	int builtin = -1;                // row of the library table
	std::vector<DInsn> code;
	std::vector<uint32_t> block_pc;  // by block position in the listing
	std::vector<uint32_t> block_label;
	std::vector<uint64_t> frame;     // the slots' contents on entry
	std::vector<uint32_t> slot_width; // bits, per slot (each word of a wide slot)
	std::vector<LocalChunk> locals;
	std::vector<uint32_t> arg_slots; // %arg1... ; NO_SLOT when unused
	std::vector<uint32_t> arg_widths;
	std::vector<uint32_t> phi_sources;
	std::vector<SwitchTable> switches;
	std::vector<std::vector<uint32_t>> jump_targets; // allowed label addresses
	std::vector<CallSite> calls;
	std::vector<std::string> messages; // why an instruction is not run
	uint64_t frame_bytes = 0;
};

struct Frame {
	uint32_t function;
	uint32_t pc;
	size_t base;                     // first word in Machine::words
	uint64_t stack_mark;             // memory stack top on entry
	uint32_t return_slot;            // in the caller's frame
	uint32_t return_size;
};

struct Machine {
	std::vector<DFunction> functions;
	Region regions[4];               // read-only, writable, heap, stack
	uint64_t heap_top = 0;
	uint64_t stack_top = 0;          // bytes of the stack in use
	std::vector<uint64_t> words;     // slots of all live frames
	std::vector<uint64_t> stamps;    // phi source stamps, beside words
	uint64_t stamp = 0;
	std::vector<Frame> frames;
	std::string output;              // the program's standard output
	Outcome outcome = Outcome::running;
	int status = 0;
	std::string message;
	uint64_t steps_left = 0;
	bool inexact_constant = false;   // a floating constant printed to 7 digits
	bool guessed_width = false;      // a comparison of two constants at a guessed width
	std::vector<std::pair<uint64_t, uint64_t>> heap_blocks; // address, size
	std::vector<std::string> foreign_code; // what FOREIGN_CODE addresses stand for

	Region &ro() { return regions[0]; }
	Region &rw() { return regions[1]; }
	Region &heap() { return regions[2]; }
	Region &stack() { return regions[3]; }

	// Bytes at an address, or null (with a trap) when [address, address + n)
	// is not all mapped, or not writable when writing.
	uint8_t *at(uint64_t address, uint64_t n, bool write)
	{
		for (Region &r : regions) {
			uint64_t offset = address - r.base;
			if (offset < r.limit && n <= r.limit - offset) {
				if (write && !r.writable)
					break;
				return r.bytes.data() + offset;
			}
		}
		fail_access(address, n, write);
		return nullptr;
	}
	void fail_access(uint64_t address, uint64_t n, bool write);
	void fail(Outcome how, const std::string &text);
	// A C string in memory, or false with a trap.
	bool read_string(uint64_t address, std::string &text, size_t limit = SIZE_MAX);
	uint64_t allocate(uint64_t size, bool zero);
};

// decode.cpp: the listing and the object file into the machine.
bool load_program(const Listing &listing, const Object &object, Machine &m, std::string &error);
uint32_t find_function(const Machine &m, const std::string &name);

// run.cpp: floating values by width (32, 64, and 128 for the x87 format
// in the low ten bytes); a set_float of 32 or 64 bits writes one word.
long double float_value(const uint64_t *words, uint32_t width);
void set_float(uint64_t *words, uint32_t width, long double v);

// run.cpp: an integer comparison (OP_SETEQ to OP_SETNE) of two values
// read at a width of at most 64 bits.
bool integer_compare(Op op, uint64_t x, uint64_t y, uint32_t width);

// run.cpp: runs a function of the program with integer arguments until it
// returns; the result is its return value (its low 64 bits).
uint64_t run_function(Machine &m, uint32_t function, const std::vector<uint64_t> &args);

// libc.cpp: the C library functions the programs call.
struct Arg {
	const uint64_t *words;
	uint32_t width;
};
int builtin_index(const std::string &name);
const char *builtin_name(int index);
int builtin_count();
// Runs a library function; returns its result's low 64 bits.
uint64_t call_builtin(Machine &m, int index, const Arg *args, size_t count);

} // namespace lr
