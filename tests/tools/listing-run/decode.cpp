// Decoding: the parsed listing and the object file become the machine's
// memory and its functions' flat code.
//
// The listing prints the width of every operation but not of every operand:
// a comparison shows the width of its result, a call's arguments and a
// function's %arg pseudos show none. Widths are therefore inferred once for
// the whole program: a register has the width of the instructions that
// define it; an argument has the width of the uses that fix it (the operand
// of an operation of known width, the source of a conversion, a stored
// value), else the width its callees give it, else its parameter's size in
// the debugging information, else the width its callers pass.
//
// Symbols are printed by name only. A name is, in order: a local or
// parameter of the function in the debugging information (in the frame, or
// at its static address), a data symbol of the object file, a function of
// the listing, a library function, a static or a local of another function
// (an inlined body's own objects), and otherwise a local of unknown size.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "machine.h"

namespace lr {

namespace {

constexpr uint64_t UNKNOWN_LOCAL_SIZE = 4096;
constexpr uint64_t VARIABLE_LOCAL_SIZE = 1 << 16;

using Key = std::pair<Kind, int64_t>;

struct Widths {
	std::map<Key, uint32_t> regs;    // registers and phi pseudos
	std::vector<uint32_t> args;      // by argument number - 1; 0 unknown
};

uint32_t words_of(uint32_t width)
{
	return width <= 64 ? 1 : (width + 63) / 64;
}

bool defines(const Insn &insn)
{
	switch (op_info[insn.op].shape) {
	case Shape::binary: case Shape::compare: case Shape::unary: case Shape::convert:
	case Shape::slice: case Shape::ternary: case Shape::load: case Shape::phisrc:
	case Shape::phi: case Shape::label: case Shape::set: case Shape::setfval:
		return true;
	case Shape::call:
		return insn.target.kind != Kind::none && insn.target.kind != Kind::void_;
	default:
		return false;
	}
}

// A comparison of two constants (left unfolded by -fno-optim) shows no
// width. Constants are printed at the width of their type, an int's -1 as
// 0xffffffff and a long's as -1, so two that fit in 32 bits unsigned are
// taken as ints. A long's 0xead95259 cannot be told from the int of the
// same bits, though: where the two readings give different results, the
// width is a guess (*guessed is set).
uint32_t constants_width(Op op, const Operand &a, const Operand &b, bool *guessed)
{
	auto fits = [](const Operand &o) {
		return o.kind != Kind::constant || (o.number >= 0 && o.number <= 0xffffffffll);
	};
	if (!fits(a) || !fits(b))
		return 64;
	if (a.kind == Kind::constant && b.kind == Kind::constant) {
		uint64_t x = (uint64_t) a.number, y = (uint64_t) b.number;
		*guessed = integer_compare(op, x, y, 32) != integer_compare(op, x, y, 64);
	}
	return 32;
}

bool is_shift(Op op)
{
	return op == OP_SHL || op == OP_LSR || op == OP_ASR;
}

struct Inference {
	const Listing &listing;
	const Object &object;
	std::map<std::string, size_t> index = {};     // listing function by name
	std::vector<Widths> widths = {};

	uint32_t width_of(size_t f, const Operand &o)
	{
		if (o.kind == Kind::reg || o.kind == Kind::phi) {
			auto found = widths[f].regs.find({o.kind, o.number});
			return found == widths[f].regs.end() ? 0 : found->second;
		}
		if (o.kind == Kind::arg && o.number >= 1 && (size_t) o.number <= widths[f].args.size())
			return widths[f].args[o.number - 1];
		return 0;
	}
	// Records a width fixed by a use; true when an argument's width grew.
	bool fix(size_t f, const Operand &o, uint32_t width)
	{
		if (o.kind != Kind::arg || !width || o.number < 1)
			return false;
		auto &args = widths[f].args;
		if ((size_t) o.number > args.size())
			args.resize(o.number, 0);
		if (args[o.number - 1] >= width)
			return false;
		args[o.number - 1] = width;
		return true;
	}
	uint32_t param_width(const Operand &callee, size_t j)
	{
		if (callee.kind != Kind::symbol)
			return 0;
		auto found = index.find(callee.name);
		if (found == index.end() || j >= widths[found->second].args.size())
			return 0;
		return widths[found->second].args[j];
	}
	bool uses(size_t f, const Insn &insn);
	void run();
};

// The widths one instruction fixes for its operands.
bool Inference::uses(size_t f, const Insn &insn)
{
	bool grew = false;
	uint32_t size = insn.size;
	switch (op_info[insn.op].shape) {
	case Shape::binary:
		grew |= fix(f, insn.src[0], size);
		if (!is_shift(insn.op))
			grew |= fix(f, insn.src[1], size);
		break;
	case Shape::compare:
		grew |= fix(f, insn.src[0], width_of(f, insn.src[1]));
		grew |= fix(f, insn.src[1], width_of(f, insn.src[0]));
		break;
	case Shape::unary:
		grew |= fix(f, insn.src[0], insn.op == OP_SYMADDR ? 64 : size);
		break;
	case Shape::convert: case Shape::slice:
		grew |= fix(f, insn.src[0], insn.source_width);
		break;
	case Shape::ternary:
		grew |= fix(f, insn.src[1], size);
		grew |= fix(f, insn.src[2], size);
		if (insn.op == OP_FMADD)
			grew |= fix(f, insn.src[0], size);
		break;
	case Shape::load: case Shape::jump:
		grew |= fix(f, insn.src[0], 64);
		break;
	case Shape::store:
		grew |= fix(f, insn.target, size);
		grew |= fix(f, insn.src[0], 64);
		break;
	case Shape::phisrc: case Shape::ret: case Shape::switch_:
		grew |= fix(f, insn.src[0], size);
		break;
	case Shape::call:
		if (insn.src[0].kind != Kind::symbol)
			grew |= fix(f, insn.src[0], 64);
		for (size_t j = 0; j < insn.list.size(); j++)
			grew |= fix(f, insn.list[j], param_width(insn.src[0], j));
		break;
	default:
		break;
	}
	return grew;
}

void Inference::run()
{
	size_t n = listing.functions.size();
	widths.resize(n);
	for (size_t f = 0; f < n; f++) {
		index[listing.functions[f].name] = f;
		for (const auto &b : listing.functions[f].blocks)
			for (const auto &insn : b.insns)
				if (defines(insn) && (insn.target.kind == Kind::reg || insn.target.kind == Kind::phi)) {
					uint32_t &w = widths[f].regs[{insn.target.kind, insn.target.number}];
					w = std::max(w, insn.size);
				}
	}
	// Uses, until no argument grows: a width found in one function can fix
	// one in its callers.
	for (size_t round = 0; round <= n + 1; round++) {
		bool grew = false;
		for (size_t f = 0; f < n; f++)
			for (const auto &b : listing.functions[f].blocks)
				for (const auto &insn : b.insns)
					grew |= uses(f, insn);
		if (!grew)
			break;
	}
	// Arguments no use fixes: the parameter's size, else what callers pass.
	for (size_t f = 0; f < n; f++) {
		auto found = object.functions.find(listing.functions[f].name);
		if (found == object.functions.end())
			continue;
		const auto &sizes = found->second.param_sizes;
		auto &args = widths[f].args;
		if (args.size() < sizes.size())
			args.resize(sizes.size(), 0);
		for (size_t j = 0; j < sizes.size(); j++)
			if (!args[j] && sizes[j] > 0)
				args[j] = (uint32_t) sizes[j] * 8;
	}
	for (size_t f = 0; f < n; f++)
		for (const auto &b : listing.functions[f].blocks)
			for (const auto &insn : b.insns) {
				if (insn.op != OP_CALL || insn.src[0].kind != Kind::symbol)
					continue;
				auto found = index.find(insn.src[0].name);
				if (found == index.end())
					continue;
				auto &args = widths[found->second].args;
				for (size_t j = 0; j < insn.list.size() && j < args.size(); j++)
					if (!args[j])
						args[j] = width_of(f, insn.list[j]);
			}
}

// ---------------------------------------------------------------------------

struct Decoder {
	Machine &m;
	const Listing &listing;
	const Object &object;
	Inference &inference;
	std::map<std::string, uint64_t> strings = {};  // interned string literals
	std::vector<uint8_t> string_bytes = {};
	uint64_t strings_base = 0;

	// Per function.
	size_t f = 0;
	DFunction *fn = nullptr;
	const FunctionInfo *info = nullptr;
	std::map<Key, uint32_t> regs = {};
	std::map<std::pair<uint64_t, uint32_t>, uint32_t> constants = {};
	std::map<std::string, uint32_t> symbols = {};
	std::map<uint32_t, uint32_t> block_index = {};   // label number -> position
	std::map<std::string, uint64_t> extent = {};     // bytes the function reaches by name
	std::string error = {};

	uint32_t new_slot(uint32_t width, uint64_t contents)
	{
		uint32_t slot = (uint32_t) fn->frame.size();
		for (uint32_t i = 0; i < words_of(width); i++) {
			fn->frame.push_back(contents);
			fn->slot_width.push_back(width);
		}
		return slot;
	}
	uint32_t constant(uint64_t value, uint32_t width)
	{
		uint32_t words = words_of(width);
		if (words == 1 && width && width < 64)
			value &= (1ull << width) - 1;
		auto found = constants.find({value, words});
		if (found != constants.end())
			return found->second;
		uint32_t slot = new_slot(words == 1 ? 64 : width, value);
		// Wider constants are the value sign-extended.
		for (uint32_t i = 1; i < words; i++)
			fn->frame[slot + i] = (int64_t) value < 0 ? ~0ull : 0;
		constants[{value, words}] = slot;
		return slot;
	}
	uint32_t reg(const Operand &o)
	{
		Key key{o.kind, o.number};
		auto found = regs.find(key);
		if (found != regs.end())
			return found->second;
		uint32_t width = inference.width_of(f, o);
		if (!width)
			width = 64;
		uint32_t slot = new_slot(width, FILL_WORD);
		regs[key] = slot;
		if (o.kind == Kind::arg) {
			if ((size_t) o.number > fn->arg_slots.size())
				fn->arg_slots.resize(o.number, NO_SLOT);
			fn->arg_slots[o.number - 1] = slot;
		}
		return slot;
	}
	uint32_t width(uint32_t slot)
	{
		return slot == NO_SLOT ? 0 : fn->slot_width[slot];
	}
	uint32_t operand(const Operand &o, uint32_t context);
	uint32_t symbol(const std::string &name);
	// A local has room for what the function loads and stores at fixed
	// offsets from its name as well: one name can stand for two objects
	// (a promoted old-style parameter and the local of its declared type).
	uint32_t local(uint64_t size, uint64_t init = 0, const std::string &name = "")
	{
		auto reached = extent.find(name);
		if (reached != extent.end() && reached->second > size && !init)
			size = reached->second;
		uint32_t slot = new_slot(64, 0);
		fn->locals.push_back({slot, size, init});
		return slot;
	}
	uint64_t intern_string(const std::string &bytes)
	{
		auto found = strings.find(bytes);
		if (found != strings.end())
			return found->second;
		while (string_bytes.size() % 16)
			string_bytes.push_back(0);
		uint64_t address = strings_base + string_bytes.size();
		string_bytes.insert(string_bytes.end(), bytes.begin(), bytes.end());
		string_bytes.push_back(0);
		strings[bytes] = address;
		return address;
	}
	uint64_t label_address(uint32_t label)
	{
		return LABEL_BASE + ((uint64_t) f << 16) + block_index[label];
	}
	uint32_t unsupported(DInsn &d, const std::string &why)
	{
		d.op = OP_BAD;
		d.aux = (uint32_t) fn->messages.size();
		fn->messages.push_back(why);
		return NO_SLOT;
	}
	bool emits(const Insn &insn)
	{
		return insn.op != OP_ENTRY && op_info[insn.op].shape != Shape::ignored;
	}
	void function(size_t index);
	void instruction(const Insn &insn, DInsn &d);
	void floating_constant(const Insn &insn, DInsn &d);
	void set_value(const Insn &insn, DInsn &d);
	void call(const Insn &insn, DInsn &d);
};

uint32_t Decoder::operand(const Operand &o, uint32_t context)
{
	switch (o.kind) {
	case Kind::reg: case Kind::phi: case Kind::arg:
		return reg(o);
	case Kind::constant:
		return constant((uint64_t) o.number, context);
	case Kind::symbol:
		return symbol(o.name);
	case Kind::undef: {
		uint32_t slot = constant(FILL_WORD, context ? context : 64);
		return slot;
	}
	default:
		return constant(0, context);
	}
}

uint32_t Decoder::symbol(const std::string &name)
{
	auto found = symbols.find(name);
	if (found != symbols.end())
		return found->second;
	uint32_t slot;
	std::string bytes;
	if (name[0] == '"') {
		if (!decode_quoted(name, bytes))
			error = "string literal " + name + " not understood";
		slot = constant(intern_string(bytes), 64);
	} else if (name.rfind(".L", 0) == 0) {
		slot = constant(label_address((uint32_t) atoi(name.c_str() + 2)), 64);
	} else if (name[0] == '<') {
		slot = local(UNKNOWN_LOCAL_SIZE);
	} else {
		slot = NO_SLOT;
		auto room = [](const LocalVar &v) {
			return v.size < 0 ? VARIABLE_LOCAL_SIZE : (uint64_t) v.size;
		};
		auto local_of = [&](const LocalVar &v) {
			// The compiler keeps a const local with a constant initializer
			// in read-only data, where corvel's stores of the initializer
			// cannot go: such a local, like a static const one, is a frame
			// local that starts as a copy of those bytes.
			if (v.is_static && v.address >= RO_BASE && v.address < RW_BASE && v.size > 0)
				return local((uint64_t) v.size, v.address);
			if (v.is_static)
				return constant(v.address, 64);
			return local(room(v), 0, name);
		};
		// Locals of one name in several scopes print alike: one room, as
		// large as the largest of them, serves them all.
		const LocalVar *own = nullptr;
		if (info)
			for (const auto &v : info->locals)
				if (v.name == name && (!own || (own->is_static == v.is_static && room(v) > room(*own))))
					own = &v;
		if (own)
			slot = local_of(*own);
		if (slot == NO_SLOT) {
			auto global = object.symbols.find(name);
			uint32_t callee = find_function(m, name);
			if (global != object.symbols.end())
				slot = constant(global->second, 64);
			else if (callee != NO_SLOT)
				slot = constant(FUNCTION_BASE + 16 * (uint64_t) callee, 64);
		}
		if (slot == NO_SLOT) {
			// Another function's object of that name: an inlined body's.
			const LocalVar *other = nullptr;
			for (const auto &[_, fi] : object.functions)
				for (const auto &v : fi.locals)
					if (v.name == name && (!other || (v.is_static && !other->is_static) ||
					                       (!v.is_static && v.size > other->size)))
						other = &v;
			slot = other ? local_of(*other) : local(UNKNOWN_LOCAL_SIZE);
		}
	}
	symbols[name] = slot;
	return slot;
}

// A floating constant as printed ("%Le": seven significant digits). The
// value is exact when those digits are the whole decimal expansion of the
// value they give; otherwise the listing may have rounded the constant and
// the run is marked, so that a difference it causes is told apart.
void Decoder::floating_constant(const Insn &insn, DInsn &d)
{
	const char *text = insn.text.c_str();
	char *end = nullptr;
	uint64_t words[2] = {0, 0};
	long double wide = strtold(text, &end);
	if (end == text || *end) {
		unsupported(d, "floating constant '" + insn.text + "' not understood");
		return;
	}
	if (insn.size == 32) {
		float v = strtof(text, nullptr);
		memcpy(words, &v, 4);
	} else if (insn.size == 64) {
		double v = strtod(text, nullptr);
		memcpy(words, &v, 8);
	} else if (insn.size == 128) {
		memcpy(words, &wide, 10);
	} else {
		unsupported(d, "floating constant of " + std::to_string(insn.size) + " bits");
		return;
	}
	bool exact = true;
	if (std::isfinite(wide)) {
		char digits[80];
		snprintf(digits, sizeof digits, "%.40Le", wide);
		std::string all(digits), mantissa(text);
		size_t e1 = all.find('e'), e2 = mantissa.find('e');
		std::string head = mantissa.substr(0, e2);
		exact = all.substr(e1) == mantissa.substr(e2) && all.compare(0, head.size(), head) == 0 &&
		        all.find_first_not_of('0', head.size()) == e1;
	}
	d.op = OP_COPY;
	d.flags = exact ? 0 : F_INEXACT;
	d.dst = reg(insn.target);
	if (insn.size == 128) {
		auto found = constants.end();
		(void) found;
		uint32_t slot = new_slot(128, words[0]);
		fn->frame[slot + 1] = words[1];
		d.a = slot;
	} else {
		d.a = constant(words[0], 64);
	}
}

// set: a label's address, a string, an integer, a symbol or a floating
// value, as the instruction prints it.
void Decoder::set_value(const Insn &insn, DInsn &d)
{
	const std::string &t = insn.text;
	std::string bytes;
	d.op = OP_COPY;
	d.dst = reg(insn.target);
	if (t.rfind(".L", 0) == 0) {
		d.a = constant(label_address((uint32_t) atoi(t.c_str() + 2)), 64);
	} else if (t[0] == '"') {
		// The printer cuts the text at 40 characters.
		if (t.size() >= 40 || !decode_quoted(t, bytes))
			unsupported(d, "string value '" + t + "' may be cut short");
		else
			d.a = constant(intern_string(bytes), 64);
	} else if (isdigit((unsigned char) t[0]) || t[0] == '-') {
		if (t.find_first_of(".en") != std::string::npos) {
			floating_constant(insn, d);
			return;
		}
		d.a = constant((uint64_t) strtoll(t.c_str(), nullptr, 10), insn.size);
	} else if (isalpha((unsigned char) t[0]) || t[0] == '_') {
		d.a = symbol(t);
	} else {
		unsupported(d, "set of '" + t + "'");
	}
}

void Decoder::call(const Insn &insn, DInsn &d)
{
	CallSite site;
	const Operand &callee = insn.src[0];
	if (callee.kind == Kind::symbol) {
		site.callee = find_function(m, callee.name);
		if (site.callee == NO_SLOT) {
			unsupported(d, "call of '" + callee.name + "', which neither the listing nor this tool defines");
			return;
		}
	} else {
		d.a = operand(callee, 64);
	}
	for (size_t j = 0; j < insn.list.size(); j++) {
		uint32_t context = inference.param_width(callee, j);
		uint32_t slot = operand(insn.list[j], context);
		site.args.push_back(slot);
		uint32_t w = insn.list[j].kind == Kind::constant || insn.list[j].kind == Kind::undef
		                 ? (context ? context : 64) : width(slot);
		site.widths.push_back(w);
	}
	d.dst = defines(insn) ? reg(insn.target) : NO_SLOT;
	d.aux = (uint32_t) fn->calls.size();
	fn->calls.push_back(std::move(site));
}

void Decoder::instruction(const Insn &insn, DInsn &d)
{
	d.op = insn.op;
	d.size = insn.size;
	uint32_t size = insn.size;
	auto pc_of = [&](uint32_t label) -> uint32_t {
		auto found = block_index.find(label);
		if (found == block_index.end()) {
			error = "branch to .L" + std::to_string(label) + ", which the function does not hold";
			return 0;
		}
		return fn->block_pc[found->second];
	};
	switch (op_info[insn.op].shape) {
	case Shape::none:
		if (insn.op == OP_UNREACHABLE)
			return;
		unsupported(d, std::string("opcode ") + op_info[insn.op].name);
		return;
	case Shape::unsupported: case Shape::ignored:
		unsupported(d, std::string("opcode ") + op_info[insn.op].name);
		return;
	case Shape::ret:
		d.a = insn.src[0].kind == Kind::none ? NO_SLOT : operand(insn.src[0], size);
		return;
	case Shape::br:
		d.a = pc_of(insn.labels[0]);
		return;
	case Shape::cbr:
		d.a = operand(insn.src[0], 64);
		d.b = pc_of(insn.labels[0]);
		d.c = pc_of(insn.labels[1]);
		return;
	case Shape::switch_: {
		if (size > 64) {
			unsupported(d, "switch on " + std::to_string(size) + " bits");
			return;
		}
		d.a = operand(insn.src[0], size);
		SwitchTable table;
		for (CaseEntry e : insn.cases) {
			e.block = pc_of(e.block);
			if (e.is_default)
				table.default_pc = e.block;
			else
				table.cases.push_back(e);
		}
		d.aux = (uint32_t) fn->switches.size();
		fn->switches.push_back(std::move(table));
		return;
	}
	case Shape::jump: {
		d.a = operand(insn.src[0], 64);
		std::vector<uint32_t> targets;
		for (uint32_t label : insn.labels)
			targets.push_back(block_index[label]);
		d.aux = (uint32_t) fn->jump_targets.size();
		fn->jump_targets.push_back(std::move(targets));
		return;
	}
	case Shape::binary:
		d.dst = reg(insn.target);
		d.a = operand(insn.src[0], size);
		d.b = operand(insn.src[1], is_shift(insn.op) ? 64 : size);
		return;
	case Shape::compare: {
		uint32_t w = std::max(inference.width_of(f, insn.src[0]), inference.width_of(f, insn.src[1]));
		bool guessed = false;
		if (!w)
			w = constants_width(insn.op, insn.src[0], insn.src[1], &guessed);
		if (guessed)
			d.flags |= F_GUESSED | F_SLOW;
		d.dst = reg(insn.target);
		d.a = operand(insn.src[0], w);
		d.b = operand(insn.src[1], w);
		d.imm = w;
		return;
	}
	case Shape::unary:
		d.dst = reg(insn.target);
		d.a = operand(insn.src[0], size);
		if (insn.op == OP_SYMADDR)
			d.op = OP_COPY;
		return;
	case Shape::convert:
		d.dst = reg(insn.target);
		d.a = operand(insn.src[0], insn.source_width);
		d.imm = insn.source_width;
		return;
	case Shape::slice:
		d.dst = reg(insn.target);
		d.a = operand(insn.src[0], insn.source_width);
		d.imm = insn.offset;
		d.aux = insn.source_width;
		return;
	case Shape::ternary:
		d.dst = reg(insn.target);
		d.a = operand(insn.src[0], insn.op == OP_FMADD ? size : 64);
		d.b = operand(insn.src[1], size);
		d.c = operand(insn.src[2], size);
		return;
	case Shape::load:
		d.dst = reg(insn.target);
		d.a = operand(insn.src[0], 64);
		d.imm = insn.offset;
		return;
	case Shape::store:
		d.a = operand(insn.target, size);
		d.b = operand(insn.src[0], 64);
		d.imm = insn.offset;
		return;
	case Shape::phisrc:
		d.dst = reg(insn.target);
		d.a = operand(insn.src[0], size);
		return;
	case Shape::phi:
		d.dst = reg(insn.target);
		d.aux = (uint32_t) fn->phi_sources.size();
		for (const Operand &o : insn.list)
			if (o.kind == Kind::phi)
				fn->phi_sources.push_back(reg(o));
		d.c = (uint32_t) fn->phi_sources.size() - d.aux;
		return;
	case Shape::label:
		d.op = OP_COPY;
		d.dst = reg(insn.target);
		d.a = constant(label_address(insn.labels[0]), 64);
		return;
	case Shape::set:
		set_value(insn, d);
		return;
	case Shape::setfval:
		floating_constant(insn, d);
		return;
	case Shape::call:
		call(insn, d);
		return;
	}
}

// Floating operations, operations on more than 64 bits and the rare ones
// leave the main loop.
bool runs_slowly(const DInsn &d)
{
	switch (d.op) {
	case OP_BAD: case OP_BR: case OP_CBR: case OP_SWITCH: case OP_JMP_INDIRECT:
	case OP_RET: case OP_CALL: case OP_UNREACHABLE:
		return false;
	case OP_FADD: case OP_FSUB: case OP_FMUL: case OP_FDIV: case OP_FNEG: case OP_FMADD:
	case OP_FCVTU: case OP_FCVTS: case OP_UCVTF: case OP_SCVTF: case OP_FCVTF: case OP_SLICE:
		return true;
	case OP_TRUNC: case OP_ZEXT: case OP_SEXT: case OP_PTRCAST: case OP_PTRTU: case OP_UTPTR:
		return d.size > 64 || d.imm > 64;
	default:
		break;
	}
	if (d.op >= OP_FCMPORD && d.op <= OP_FCMPUNO)
		return true;
	if (d.op >= OP_SETEQ && d.op <= OP_SETNE)
		return d.imm > 64;
	return d.size > 64 || (d.flags & F_INEXACT);
}

bool is_terminator(Op op)
{
	return op >= OP_RET && op <= OP_JMP_INDIRECT;
}

void Decoder::function(size_t index)
{
	f = index;
	fn = &m.functions[index];
	const Function &src = listing.functions[index];
	auto found = object.functions.find(src.name);
	info = found == object.functions.end() ? nullptr : &found->second;
	regs.clear();
	constants.clear();
	symbols.clear();
	block_index.clear();
	extent.clear();
	for (const auto &block : src.blocks)
		for (const auto &insn : block.insns)
			if ((insn.op == OP_LOAD || insn.op == OP_STORE) && insn.src[0].kind == Kind::symbol &&
			    insn.offset >= 0) {
				uint64_t &e = extent[insn.src[0].name];
				e = std::max(e, (uint64_t) insn.offset + (insn.size + 7) / 8);
			}
	// Where each block starts: its instructions that are run, and one more
	// for a block that ends without a terminator (running off its end).
	uint32_t pc = 0;
	for (size_t b = 0; b < src.blocks.size(); b++) {
		block_index[src.blocks[b].label] = (uint32_t) b;
		fn->block_pc.push_back(pc);
		fn->block_label.push_back(src.blocks[b].label);
		const auto &insns = src.blocks[b].insns;
		for (const auto &insn : insns)
			pc += emits(insn);
		if (insns.empty() || !is_terminator(insns.back().op))
			pc++;
	}
	for (const auto &block : src.blocks) {
		for (const auto &insn : block.insns) {
			if (!emits(insn))
				continue;
			DInsn d{};
			instruction(insn, d);
			d.line = (uint32_t) insn.line;
			if (runs_slowly(d))
				d.flags |= F_SLOW;
			fn->code.push_back(d);
		}
		if (block.insns.empty() || !is_terminator(block.insns.back().op)) {
			DInsn d{};
			unsupported(d, "block .L" + std::to_string(block.label) + " ends without a terminator");
			d.flags |= F_FAULT;
			d.line = block.insns.empty() ? 0 : (uint32_t) block.insns.back().line;
			fn->code.push_back(d);
		}
	}
	fn->arg_widths.resize(fn->arg_slots.size());
	for (size_t j = 0; j < fn->arg_slots.size(); j++)
		fn->arg_widths[j] = fn->arg_slots[j] == NO_SLOT ? 0 : width(fn->arg_slots[j]);
}

// Read-only and writable data regions from the placed sections; gaps
// between sections are zero.
void place_regions(Machine &m, const Object &object)
{
	for (const Placed &p : object.sections) {
		Region &r = p.writable ? m.rw() : m.ro();
		uint64_t offset = p.address - r.base;
		if (r.bytes.size() < offset + p.bytes.size())
			r.bytes.resize(offset + p.bytes.size(), 0);
		if (!p.bytes.empty())
			memcpy(r.bytes.data() + offset, p.bytes.data(), p.bytes.size());
	}
}

// Pointers to code in the data sections: functions get this machine's
// addresses; a label's address in the host compiler's code, or a function
// known to neither side, gets an address that no jump or call accepts.
void patch_code_references(Machine &m, const Object &object)
{
	for (const CodeReference &ref : object.code_references) {
		const Placed &p = object.sections[ref.section];
		Region &r = p.writable ? m.rw() : m.ro();
		uint32_t callee = ref.function.empty() ? NO_SLOT : find_function(m, ref.function);
		uint64_t value;
		if (callee != NO_SLOT) {
			value = FUNCTION_BASE + 16 * (uint64_t) callee + (uint64_t) ref.addend;
		} else {
			value = FOREIGN_CODE + 16 * (uint64_t) m.foreign_code.size();
			m.foreign_code.push_back(ref.function.empty() ? "a label of the compiler's code"
			                                               : "function " + ref.function);
		}
		memcpy(r.bytes.data() + (p.address - r.base) + ref.offset, &value, ref.bytes);
	}
}

} // namespace

uint32_t find_function(const Machine &m, const std::string &name)
{
	for (size_t i = 0; i < m.functions.size(); i++)
		if (!m.functions[i].is_builtin && m.functions[i].name == name)
			return (uint32_t) i;
	int b = builtin_index(name);
	if (b < 0)
		return NO_SLOT;
	for (size_t i = 0; i < m.functions.size(); i++)
		if (m.functions[i].builtin == b)
			return (uint32_t) i;
	return NO_SLOT;
}

bool load_program(const Listing &listing, const Object &object, Machine &m, std::string &error)
{
	m.ro().base = RO_BASE;
	m.rw().base = RW_BASE;
	m.rw().writable = true;
	m.heap().base = HEAP_BASE;
	m.heap().writable = true;
	m.stack().base = STACK_BASE;
	m.stack().writable = true;
	for (const Function &f : listing.functions) {
		DFunction d;
		d.name = f.name;
		m.functions.push_back(std::move(d));
	}
	for (int b = 0; b < builtin_count(); b++) {
		DFunction d;
		d.name = builtin_name(b);
		d.is_builtin = true;
		d.builtin = b;
		m.functions.push_back(std::move(d));
	}
	place_regions(m, object);
	patch_code_references(m, object);
	Inference inference{listing, object};
	inference.run();
	Decoder decoder{m, listing, object, inference};
	decoder.strings_base = RO_BASE + ((m.ro().bytes.size() + 4095) & ~4095ull);
	for (size_t i = 0; i < listing.functions.size(); i++) {
		decoder.function(i);
		if (!decoder.error.empty()) {
			error = listing.functions[i].name + ": " + decoder.error;
			return false;
		}
	}
	Region &ro = m.ro();
	ro.bytes.resize(decoder.strings_base - RO_BASE, 0);
	ro.bytes.insert(ro.bytes.end(), decoder.string_bytes.begin(), decoder.string_bytes.end());
	ro.limit = ro.bytes.size();
	m.rw().limit = m.rw().bytes.size();
	return true;
}

} // namespace lr
