// listing-run: runs the printed code of ir-listing (phi form) or
// unssa-listing (copy form) as a whole program, with the initial bytes of
// the globals taken from the host compiler's object file of the same source.
// A test tool: it shares nothing with the library and reads only text and
// the object file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lr {

// ---------------------------------------------------------------------------
// listing.cpp: the listing text, parsed into functions of blocks of
// instructions whose operands are still names.

// Opcodes as the listing prints them; one row per printed name in
// listing.cpp.
enum Op : uint8_t {
	OP_BAD, OP_ENTRY, OP_RET, OP_BR, OP_CBR, OP_SWITCH, OP_UNREACHABLE, OP_JMP_INDIRECT,
	OP_ADD, OP_MUL, OP_SUB, OP_DIVU, OP_DIVS, OP_MODU, OP_MODS, OP_LSR, OP_ASR, OP_SHL,
	OP_FADD, OP_FSUB, OP_FMUL, OP_FDIV, OP_AND, OP_OR, OP_XOR,
	OP_FCMPORD, OP_FCMPOEQ, OP_FCMPONE, OP_FCMPUEQ, OP_FCMPUNE, OP_FCMPOLT, OP_FCMPOLE,
	OP_FCMPOGE, OP_FCMPOGT, OP_FCMPULT, OP_FCMPULE, OP_FCMPUGE, OP_FCMPUGT, OP_FCMPUNO,
	OP_SETEQ, OP_SETLT, OP_SETLE, OP_SETGE, OP_SETGT, OP_SETB, OP_SETBE, OP_SETAE, OP_SETA,
	OP_SETNE, OP_NOT, OP_NEG, OP_FNEG, OP_TRUNC, OP_ZEXT, OP_SEXT, OP_FCVTU, OP_FCVTS,
	OP_UCVTF, OP_SCVTF, OP_FCVTF, OP_UTPTR, OP_PTRTU, OP_PTRCAST, OP_SYMADDR, OP_SLICE,
	OP_SELECT, OP_FMADD, OP_LOAD, OP_STORE, OP_PHISOURCE, OP_PHI, OP_LABEL, OP_SET,
	OP_SETFVAL, OP_CALL, OP_CALL_INLINED, OP_NOP, OP_DEAD, OP_ASM, OP_CONTEXT,
	OP_RANGE_CHECK, OP_COPY,
	OP_COUNT
};

// The operand shapes of the opcodes, which decide how the text after the
// opcode is read and how widths flow through the operands.
enum class Shape : uint8_t {
	none, ret, br, cbr, switch_, jump, binary, compare, unary, convert, slice, ternary,
	load, store, phisrc, phi, label, set, setfval, call, ignored, unsupported
};

struct OpInfo {
	const char *name;
	Shape shape;
};
extern const OpInfo op_info[OP_COUNT];

enum class Kind : uint8_t { none, reg, phi, arg, constant, symbol, undef, void_ };

struct Operand {
	Kind kind = Kind::none;
	int64_t number = 0;   // register, phi or argument number; a constant's value
	std::string name;     // a symbol's text as printed (quotes kept for strings)
};

struct CaseEntry {
	bool is_default = false;
	int64_t low = 0, high = 0;
	uint32_t block = 0;   // label number
};

struct Insn {
	Op op = OP_BAD;
	uint32_t size = 0;
	int line = 0;               // line of the listing, for messages
	Operand target;
	Operand src[3];
	int64_t offset = 0;         // load and store offset; slice start
	uint32_t source_width = 0;  // conversions and slices
	std::vector<Operand> list;  // call arguments, phi sources
	std::vector<CaseEntry> cases;
	std::vector<uint32_t> labels; // branch targets, indirect-jump targets
	std::string text;           // set and setfval: the value as printed
};

struct Block {
	uint32_t label = 0;
	std::vector<Insn> insns;
};

struct Function {
	std::string name;
	std::vector<Block> blocks;
	int line = 0;
};

struct Listing {
	std::vector<Function> functions;
};

// Parses a listing of either program; false with a message on a line that
// fits neither format.
bool parse_listing(const std::string &text, Listing &listing, std::string &error);

// Decodes a quoted string as the listing prints it (C escapes, octal
// escapes of any length) into its bytes; false when it is not one.
bool decode_quoted(const std::string &text, std::string &bytes);

// ---------------------------------------------------------------------------
// object.cpp: the host compiler's object file of the same source. Sections
// that hold data are placed at addresses of this tool's memory; the symbol
// table, the relocations of those sections and the debugging information
// give the addresses of the globals, the sizes of the locals and the places
// of static locals.

struct Placed {
	std::string name;
	uint64_t address = 0;
	bool writable = false;
	std::vector<uint8_t> bytes;
};

struct LocalVar {
	std::string name;
	int64_t size = -1;          // bytes; -1 when not constant (a VLA)
	bool is_static = false;
	uint64_t address = 0;       // static locals: their address here
};

struct FunctionInfo {
	std::string name;
	bool prototyped = true;
	std::vector<int64_t> param_sizes; // bytes, in order
	std::vector<LocalVar> locals;     // parameters and variables of every scope
};

// A pointer into code stored in a data section (a function pointer in an
// initializer): the tool decides the addresses of functions, so it patches
// these itself once the listing is known.
struct CodeReference {
	size_t section = 0;        // index into Object::sections
	uint64_t offset = 0;       // where the pointer is stored in that section
	uint32_t bytes = 8;
	std::string function;      // the function pointed to, when known by name
	int64_t addend = 0;        // bytes past its start (a label's address otherwise)
};

struct Object {
	std::vector<Placed> sections;             // placed data sections
	std::map<std::string, uint64_t> symbols;  // data symbols by name
	std::map<std::string, FunctionInfo> functions;
	std::vector<CodeReference> code_references;
};

// Reads the object file; read-only sections are placed from ro_base,
// writable ones from rw_base.
bool read_object(const std::string &path, uint64_t ro_base, uint64_t rw_base,
                 Object &object, std::string &error);

} // namespace lr
