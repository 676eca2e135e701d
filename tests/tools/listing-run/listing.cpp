// The listing text of ir-listing and unssa-listing, read back into
// functions, blocks and instructions. The two programs differ only in their
// headers: ir-listing prints "name:" and ".L3:", unssa-listing prints
// ".globl name" before a global function's "name:", labels without a colon,
// and a note of three lines for every symbol that is not a function.

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "listing_run.h"

namespace lr {

// Printed name and operand shape, in opcode order.
const OpInfo op_info[OP_COUNT] = {
	{"bad_op", Shape::unsupported}, {"<entry-point>", Shape::none}, {"ret", Shape::ret},
	{"br", Shape::br}, {"cbr", Shape::cbr}, {"switch", Shape::switch_},
	{"unreachable", Shape::none}, {"jmp *", Shape::jump},
	{"add", Shape::binary}, {"mul", Shape::binary}, {"sub", Shape::binary},
	{"divu", Shape::binary}, {"divs", Shape::binary}, {"modu", Shape::binary},
	{"mods", Shape::binary}, {"lsr", Shape::binary}, {"asr", Shape::binary},
	{"shl", Shape::binary}, {"fadd", Shape::binary}, {"fsub", Shape::binary},
	{"fmul", Shape::binary}, {"fdiv", Shape::binary}, {"and", Shape::binary},
	{"or", Shape::binary}, {"xor", Shape::binary},
	{"fcmpord", Shape::compare}, {"fcmpoeq", Shape::compare}, {"fcmpone", Shape::compare},
	{"fcmpueq", Shape::compare}, {"fcmpune", Shape::compare}, {"fcmpolt", Shape::compare},
	{"fcmpole", Shape::compare}, {"fcmpoge", Shape::compare}, {"fcmpogt", Shape::compare},
	{"fcmpult", Shape::compare}, {"fcmpule", Shape::compare}, {"fcmpuge", Shape::compare},
	{"fcmpugt", Shape::compare}, {"fcmpuno", Shape::compare},
	{"seteq", Shape::compare}, {"setlt", Shape::compare}, {"setle", Shape::compare},
	{"setge", Shape::compare}, {"setgt", Shape::compare}, {"setb", Shape::compare},
	{"setbe", Shape::compare}, {"setae", Shape::compare}, {"seta", Shape::compare},
	{"setne", Shape::compare},
	{"not", Shape::unary}, {"neg", Shape::unary}, {"fneg", Shape::unary},
	{"trunc", Shape::convert}, {"zext", Shape::convert}, {"sext", Shape::convert},
	{"fcvtu", Shape::convert}, {"fcvts", Shape::convert}, {"ucvtf", Shape::convert},
	{"scvtf", Shape::convert}, {"fcvtf", Shape::convert}, {"utptr", Shape::convert},
	{"ptrtu", Shape::convert}, {"ptrcast", Shape::convert},
	{"symaddr", Shape::unary}, {"slice", Shape::slice},
	{"select", Shape::ternary}, {"fmadd", Shape::ternary},
	{"load", Shape::load}, {"store", Shape::store},
	{"phisrc", Shape::phisrc}, {"phi", Shape::phi}, {"label", Shape::label},
	{"set", Shape::set}, {"setfval", Shape::setfval}, {"call", Shape::call},
	{"# call", Shape::ignored}, {"nop", Shape::ignored}, {"dead", Shape::ignored},
	{"asm", Shape::unsupported}, {"context", Shape::ignored},
	{"range-check", Shape::ignored}, {"copy", Shape::unary},
};

namespace {

// A cursor over the operand text of one instruction.
struct Scanner {
	// The operand text after the opcode; it views the listing text, so that text must outlive the
	// scanner.
	std::string_view s;
	size_t pos = 0;
	// Sticky: any read that does not match sets it and no read clears it, so the caller checks it
	// once after all operands. Only the call shape resets it, when it rewinds.
	bool failed = false;

	void blanks()
	{
		while (pos < s.size() && s[pos] == ' ')
			pos++;
	}
	bool at_end()
	{
		blanks();
		return pos >= s.size();
	}
	bool accept(std::string_view word)
	{
		blanks();
		if (s.substr(pos, word.size()) != word)
			return false;
		pos += word.size();
		return true;
	}
	void expect(std::string_view word)
	{
		if (!accept(word))
			failed = true;
	}
	// Reads an optional '-' and then hex after "0x" or decimal digits. On failure `value` is left
	// unchanged. For "-0x10", strtoull negates in unsigned arithmetic, so the cast gives -16.
	bool number(int64_t &value)
	{
		blanks();
		size_t start = pos;
		if (pos < s.size() && s[pos] == '-')
			pos++;
		if (s.substr(pos, 2) == "0x") {
			pos += 2;
			while (pos < s.size() && isxdigit((unsigned char) s[pos]))
				pos++;
		} else {
			while (pos < s.size() && isdigit((unsigned char) s[pos]))
				pos++;
		}
		// No digits at all, or a lone '-', is a failure.
		if (pos == start || (pos == start + 1 && s[start] == '-')) {
			failed = true;
			return false;
		}
		std::string text(s.substr(start, pos - start));
		if (text.find("0x") != std::string::npos)
			value = (int64_t) strtoull(text.c_str(), nullptr, 16);
		else
			value = strtoll(text.c_str(), nullptr, 10);
		return true;
	}
	// ".L12" gives 12. Without ".L", or without digits after it, it sets `failed` and gives 0.
	uint32_t label()
	{
		blanks();
		if (s.substr(pos, 2) != ".L") {
			failed = true;
			return 0;
		}
		pos += 2;
		int64_t n = 0;
		number(n);
		return (uint32_t) n;
	}
	// A quoted string up to its closing quote, escapes skipped.
	std::string_view quoted()
	{
		// The current character is the opening quote, which `operand` has checked. The view it
		// returns keeps both quotes. A backslash skips the next character, so \" does not end the
		// string. Unterminated text yields the rest of the line and sets `failed`.
		size_t start = pos++;
		while (pos < s.size() && s[pos] != '"') {
			if (s[pos] == '\\')
				pos++;
			pos++;
		}
		if (pos >= s.size()) {
			failed = true;
			return s.substr(start);
		}
		pos++;
		return s.substr(start, pos - start);
	}
	Operand operand();
};

bool is_name_char(char c)
{
	return isalnum((unsigned char) c) || c == '_' || c == '$' || c == '.';
}

// Tries the forms in turn: a register, phi or argument after '%', a '$' constant, UNDEF, VOID,
// then a symbol. A symbol is a quoted string, a "<...>" name, or a run of name characters.
Operand Scanner::operand()
{
	Operand o;
	blanks();
	if (pos >= s.size()) {
		failed = true;
		return o;
	}
	char c = s[pos];
	if (c == '%') {
		static const struct { const char *prefix; Kind kind; } prefixes[] = {
			{"%phi", Kind::phi}, {"%arg", Kind::arg}, {"%r", Kind::reg},
		};
		for (const auto &p : prefixes) {
			if (s.substr(pos, strlen(p.prefix)) != p.prefix)
				continue;
			pos += strlen(p.prefix);
			o.kind = p.kind;
			number(o.number);
			// The variable's name that follows a register or phi.
			if (pos < s.size() && s[pos] == '(') {
				while (pos < s.size() && s[pos] != ')')
					pos++;
				pos++;
			}
			return o;
		}
		failed = true;
		return o;
	}
	if (c == '$') {
		pos++;
		o.kind = Kind::constant;
		number(o.number);
		return o;
	}
	// UNDEF and VOID are tested before plain names, which would otherwise take them as symbols.
	if (accept("UNDEF")) {
		o.kind = Kind::undef;
		return o;
	}
	if (accept("VOID")) {
		o.kind = Kind::void_;
		return o;
	}
	o.kind = Kind::symbol;
	if (c == '"') {
		o.name = std::string(quoted());
		return o;
	}
	if (c == '<') {
		size_t end = s.find('>', pos);
		if (end == std::string_view::npos) {
			failed = true;
			return o;
		}
		// The angle brackets stay part of the symbol's name.
		o.name = std::string(s.substr(pos, end + 1 - pos));
		pos = end + 1;
		return o;
	}
	// Name characters include '.', so "x.1" is read as one symbol.
	size_t start = pos;
	while (pos < s.size() && is_name_char(s[pos]))
		pos++;
	if (pos == start)
		failed = true;
	o.name = std::string(s.substr(start, pos - start));
	return o;
}

// Reads "offset[address]" of a load or store.
void memory_operand(Scanner &sc, Insn &insn)
{
	// "8[%r3]" sets the offset to 8 and src[0] to register 3.
	sc.number(insn.offset);
	sc.expect("[");
	insn.src[0] = sc.operand();
	sc.expect("]");
}

// Reads the operands after the opcode, by shape.
void read_operands(Scanner &sc, Insn &insn)
{
	// Most shapes read the target first, then "<-" and the sources. The caller then requires that
	// nothing is left.
	switch (op_info[insn.op].shape) {
	case Shape::none:
	case Shape::ignored:
	case Shape::unsupported:
		// The rest of the line is skipped, so these opcodes never fail on their operand text.
		sc.pos = sc.s.size();
		return;
	case Shape::ret:
		if (!sc.at_end())
			insn.src[0] = sc.operand();
		return;
	case Shape::br:
		insn.labels.push_back(sc.label());
		return;
	case Shape::cbr:
		insn.src[0] = sc.operand();
		sc.expect(",");
		insn.labels.push_back(sc.label());
		sc.expect(",");
		insn.labels.push_back(sc.label());
		return;
	case Shape::switch_:
		insn.src[0] = sc.operand();
		// "%r1, 1 -> .L2, 3...5 -> .L3, default -> .L4" gives three entries: 1..1, 3..5 and the
		// default.
		while (sc.accept(",")) {
			CaseEntry e;
			if (sc.accept("default")) {
				e.is_default = true;
			} else {
				sc.number(e.low);
				e.high = e.low;
				if (sc.accept("..."))
					sc.number(e.high);
			}
			sc.expect("->");
			e.block = sc.label();
			insn.cases.push_back(e);
		}
		return;
	case Shape::jump:
		insn.src[0] = sc.operand();
		while (sc.accept(","))
			insn.labels.push_back(sc.label());
		return;
	case Shape::binary:
	case Shape::compare:
		insn.target = sc.operand();
		sc.expect("<-");
		insn.src[0] = sc.operand();
		sc.expect(",");
		insn.src[1] = sc.operand();
		return;
	case Shape::unary:
	case Shape::phisrc:
		insn.target = sc.operand();
		sc.expect("<-");
		insn.src[0] = sc.operand();
		return;
	case Shape::convert:
	case Shape::slice: {
		insn.target = sc.operand();
		sc.expect("<-");
		sc.expect("(");
		// "%r2 <- (32) %r1" records 32 as the source width.
		int64_t width = 0;
		sc.number(width);
		insn.source_width = (uint32_t) width;
		sc.expect(")");
		insn.src[0] = sc.operand();
		if (op_info[insn.op].shape == Shape::slice) {
			sc.expect(",");
			sc.number(insn.offset);
		}
		return;
	}
	case Shape::ternary:
		insn.target = sc.operand();
		sc.expect("<-");
		for (int i = 0; i < 3; i++) {
			if (i)
				sc.expect(",");
			insn.src[i] = sc.operand();
		}
		return;
	case Shape::load:
		insn.target = sc.operand();
		sc.expect("<-");
		memory_operand(sc, insn);
		return;
	case Shape::store:
		insn.target = sc.operand();
		sc.expect("->");
		memory_operand(sc, insn);
		return;
	case Shape::phi:
		insn.target = sc.operand();
		// A phi may print no sources at all.
		if (sc.accept("<-")) {
			do
				insn.list.push_back(sc.operand());
			while (sc.accept(","));
		}
		return;
	case Shape::label:
		insn.target = sc.operand();
		sc.expect("<-");
		insn.labels.push_back(sc.label());
		return;
	case Shape::set:
	case Shape::setfval:
		insn.target = sc.operand();
		sc.expect("<-");
		sc.blanks();
		// The value is kept verbatim, to the end of the line, for later decoding.
		insn.text = std::string(sc.s.substr(sc.pos));
		sc.pos = sc.s.size();
		return;
	case Shape::call: {
		// "target <- callee, args" or "callee, args".
		size_t mark = sc.pos;
		Operand first = sc.operand();
		if (sc.accept("<-")) {
			insn.target = first;
			insn.src[0] = sc.operand();
		} else {
			// Without "<-", the first operand was the callee, so the scan rewinds and reads it
			// again. The failure flag is cleared so that only the second read counts.
			sc.pos = mark;
			sc.failed = false;
			insn.src[0] = sc.operand();
		}
		while (sc.accept(","))
			insn.list.push_back(sc.operand());
		return;
	}
	}
}

// Splits "name.size" off the front of an instruction's text.
bool read_opcode(std::string_view text, Insn &insn, size_t &rest)
{
	// Names that hold a blank or a dot are matched whole first.
	for (Op op : {OP_JMP_INDIRECT, OP_CALL_INLINED, OP_ENTRY}) {
		// These names cannot be found by the split at '.' or blank below, so they are compared
		// whole as prefixes.
		std::string_view name = op_info[op].name;
		if (text.substr(0, name.size()) == name) {
			insn.op = op;
			rest = name.size();
			return true;
		}
	}
	size_t end = 0;
	// The name ends at a '.' or a blank. For "add.32 %r1 <- ...", the name is "add", size becomes
	// 32 and `rest` is 6, just past the "32".
	while (end < text.size() && text[end] != '.' && text[end] != ' ')
		end++;
	std::string_view name = text.substr(0, end);
	for (int op = 0; op < OP_COUNT; op++) {
		if (name == op_info[op].name) {
			insn.op = (Op) op;
			if (end < text.size() && text[end] == '.') {
				size_t digits = end + 1;
				while (end + 1 < text.size() && isdigit((unsigned char) text[end + 1]))
					end++;
				insn.size = (uint32_t) atoi(std::string(text.substr(digits, end + 1 - digits)).c_str());
				end++;
			}
			rest = end;
			return true;
		}
	}
	// An unknown name returns false, and `parse_listing` then reports the opcode.
	return false;
}

bool is_identifier(std::string_view s)
{
	// This accepts letters, digits, '_' and '$', but no leading digit and no '.', so ".L3" is
	// never taken as a function name.
	if (s.empty() || isdigit((unsigned char) s[0]))
		return false;
	for (char c : s)
		if (!isalnum((unsigned char) c) && c != '_' && c != '$')
			return false;
	return true;
}

} // namespace

bool decode_quoted(const std::string &text, std::string &bytes)
{
	// Both delimiting quotes are required; a lone '"' has size 1 and fails.
	if (text.size() < 2 || text.front() != '"' || text.back() != '"')
		return false;
	bytes.clear();
	for (size_t i = 1; i + 1 < text.size(); i++) {
		char c = text[i];
		if (c != '\\') {
			bytes += c;
			continue;
		}
		// A backslash whose escaped character would be the closing quote makes the string
		// malformed.
		if (++i + 1 > text.size() - 1)
			return false;
		c = text[i];
		if (c >= '0' && c <= '7') {
			// Octal escapes have no length limit here: the printer writes
			// three digits only where a digit follows.
			unsigned value = 0;
			int digits = 0;
			while (i + 1 < text.size() && text[i] >= '0' && text[i] <= '7' && digits < 3) {
				value = value * 8 + (unsigned) (text[i] - '0');
				i++;
				digits++;
			}
			// The loop left i past the last digit, and the for loop's i++ would skip the next
			// character.
			i--;
			bytes += (char) value;
			continue;
		}
		static const char escapes[][2] = {
			{'n', '\n'}, {'t', '\t'}, {'\\', '\\'}, {'"', '"'}, {'r', '\r'},
			{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'v', '\v'}, {'\'', '\''},
		};
		bool known = false;
		for (const auto &e : escapes) {
			if (c == e[0]) {
				bytes += e[1];
				known = true;
			}
		}
		// An escape letter outside the table rejects the whole string.
		if (!known)
			return false;
	}
	return true;
}

// A line-by-line state machine. `function` and `block` point into vectors that later push_back
// calls may move, so each push is followed at once by taking the new back() element. Functions are
// appended to whatever `listing` already holds.
bool parse_listing(const std::string &text, Listing &listing, std::string &error)
{
	Function *function = nullptr;
	Block *block = nullptr;
	bool in_note = false;
	int line_number = 0;
	size_t start = 0;
	while (start < text.size()) {
		size_t end = text.find('\n', start);
		// A last line without a newline still ends at the text's end.
		if (end == std::string::npos)
			end = text.size();
		std::string_view line(text.data() + start, end - start);
		start = end + 1;
		line_number++;
		if (line.empty())
			continue;
		if (line[0] == '\t') {
			// A symbol note's lines, and the constraint lines of an asm.
			if (in_note || (line.size() > 1 && line[1] == '\t'))
				continue;
			// Instructions before a function's first label, or after a symbol note, have no block.
			if (!block) {
				error = "line " + std::to_string(line_number) + ": instruction outside a block";
				return false;
			}
			std::string_view body = line.substr(1);
			// ir-listing's mark of a block that ends without a terminator.
			if (body == "END")
				continue;
			Insn insn;
			insn.line = line_number;
			size_t rest = 0;
			if (!read_opcode(body, insn, rest)) {
				error = "line " + std::to_string(line_number) + ": unknown opcode in '" +
				        std::string(body) + "'";
				return false;
			}
			Scanner sc{body.substr(rest)};
			read_operands(sc, insn);
			// Leftover text counts as an error too, so an operand shape that reads too little is
			// caught.
			if (sc.failed || !sc.at_end()) {
				error = "line " + std::to_string(line_number) + ": operands not understood in '" +
				        std::string(body) + "'";
				return false;
			}
			block->insns.push_back(std::move(insn));
			continue;
		}
		// Any line that does not start with a tab ends a note.
		in_note = false;
		if (line.substr(0, 7) == ".globl ")
			continue;
		// After a note, no function is current, so a following label cannot open a block until a
		// new "name:" header appears.
		if (line.substr(0, 7) == "symbol ") {
			in_note = true;
			function = nullptr;
			block = nullptr;
			continue;
		}
		std::string_view name = line;
		// Empty lines were skipped above, so back() is safe here. The colon is optional because
		// unssa-listing prints labels without it.
		if (name.back() == ':')
			name.remove_suffix(1);
		if (name.substr(0, 2) == ".L" && function) {
			Block b;
			// ".L3" and ".L3:" both give block label 3.
			b.label = (uint32_t) atoi(std::string(name.substr(2)).c_str());
			function->blocks.push_back(std::move(b));
			block = &function->blocks.back();
			continue;
		}
		// A function header needs its colon, unlike a label. Any other line fails the whole parse.
		if (line.back() == ':' && is_identifier(name)) {
			listing.functions.emplace_back();
			function = &listing.functions.back();
			function->name = std::string(name);
			function->line = line_number;
			block = nullptr;
			continue;
		}
		error = "line " + std::to_string(line_number) + ": not a listing line: '" + std::string(line) + "'";
		return false;
	}
	return true;
}

} // namespace lr
