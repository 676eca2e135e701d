// The host compiler's relocatable object file of the program: its data
// sections give the initial bytes of the globals, its symbol table their
// names, its relocations the pointers stored in them, and its debugging
// information (DWARF 4 or 5) the sizes of each function's locals, the
// places of static locals and the parameter sizes.

#include <cstring>
#include <elf.h>
#include <fstream>
#include <iterator>
#include <sstream>

#include "listing_run.h"

namespace lr {

namespace {

// Loads the host compiler's x86-64 relocatable object into an Object through steps that
// read_object runs in order. read_elf parses the headers, section names and symbol table.
// place_sections lays each data section, then each common symbol, at addresses counted from a
// read-only or a writable base. read_symbols records those addresses by name, relocate_data
// patches pointers into the placed bytes, and read_dwarf turns the debugging entries into
// per-function locals and parameter sizes. Each Section holds its header, its name, and placed,
// the index of its copy in Object::sections or -1; the later steps read placed to tell data
// sections apart from code and debugging sections.
struct Section {
	Elf64_Shdr header;
	std::string name;
	int placed = -1;          // index into Object::sections
};

// Holds the whole file in data and every section header. symbols and symbol_names are filled index
// for index from the symbol table. bytes and find point into these members, so the Elf must
// outlive any pointer they return.
struct Elf {
	std::string data;
	std::vector<Section> sections;
	std::vector<Elf64_Sym> symbols;
	std::vector<std::string> symbol_names;

	// Points at a section's contents in the file copy; callers do not read NOBITS sections through
	// it, since those have no bytes in the file.
	const uint8_t *bytes(const Section &s) const
	{
		return (const uint8_t *) data.data() + s.header.sh_offset;
	}
	// Linear search that returns the first section with the name, or nullptr; with duplicate names
	// the lowest index wins.
	const Section *find(const std::string &name) const
	{
		for (const auto &s : sections)
			if (s.name == name)
				return &s;
		return nullptr;
	}
};

// True when offset and size stay inside the file. Testing size against data.size() - offset, after
// offset is known to fit, avoids the overflow that offset + size could hit when offset is close to
// 2^64.
bool in_file(const Elf &elf, uint64_t offset, uint64_t size)
{
	return offset <= elf.data.size() && size <= elf.data.size() - offset;
}

// Reads the whole file into memory, then checks it before any header field is trusted: the magic,
// the 64-bit class, x86-64, the relocatable type, the section header size, and that the section
// table and every section with file bytes lie inside the file. On the first failure it sets error
// and returns false.
bool read_elf(const std::string &path, Elf &elf, std::string &error)
{
	std::ifstream in(path, std::ios::binary);
	if (!in) {
		error = "cannot read " + path;
		return false;
	}
	std::ostringstream all;
	// rdbuf copies the whole binary file in one pass; an empty file gives an empty string, which
	// the size check below rejects.
	all << in.rdbuf();
	elf.data = all.str();
	Elf64_Ehdr eh;
	if (elf.data.size() < sizeof eh || memcmp(elf.data.data(), ELFMAG, SELFMAG) != 0) {
		error = path + " is not an ELF file";
		return false;
	}
	// Copying into a local avoids an unaligned, type-punned read of the header from the string's
	// buffer.
	memcpy(&eh, elf.data.data(), sizeof eh);
	if (eh.e_ident[EI_CLASS] != ELFCLASS64 || eh.e_machine != EM_X86_64 || eh.e_type != ET_REL ||
	    eh.e_shentsize != sizeof(Elf64_Shdr) ||
	    !in_file(elf, eh.e_shoff, (uint64_t) eh.e_shnum * sizeof(Elf64_Shdr))) {
		error = path + " is not a relocatable x86-64 object";
		return false;
	}
	elf.sections.resize(eh.e_shnum);
	for (unsigned i = 0; i < eh.e_shnum; i++) {
		memcpy(&elf.sections[i].header, elf.data.data() + eh.e_shoff + i * sizeof(Elf64_Shdr),
		       sizeof(Elf64_Shdr));
		const auto &h = elf.sections[i].header;
		// NOBITS sections such as .bss have no bytes in the file, so their offset and size are not
		// checked.
		if (h.sh_type != SHT_NOBITS && !in_file(elf, h.sh_offset, h.sh_size)) {
			error = path + ": section outside the file";
			return false;
		}
	}
	// Every later step finds sections by name, and the names live in the section at e_shstrndx.
	if (eh.e_shstrndx >= eh.e_shnum) {
		error = path + ": no section names";
		return false;
	}
	const auto &names = elf.sections[eh.e_shstrndx];
	for (auto &s : elf.sections) {
		// A name offset past the end of the string section leaves that section's name empty
		// instead of reading outside it.
		if (s.header.sh_name < names.header.sh_size)
			s.name = (const char *) elf.bytes(names) + s.header.sh_name;
	}
	for (const auto &s : elf.sections) {
		if (s.header.sh_type != SHT_SYMTAB)
			continue;
		if (s.header.sh_link >= elf.sections.size())
			break;
		const Section &strings = elf.sections[s.header.sh_link];
		// Integer division drops any partial entry at the end of the table.
		size_t count = s.header.sh_size / sizeof(Elf64_Sym);
		elf.symbols.resize(count);
		memcpy(elf.symbols.data(), elf.bytes(s), count * sizeof(Elf64_Sym));
		for (const auto &sym : elf.symbols) {
			// A symbol whose name offset lies past its string table gets an empty name; the empty
			// name still keeps symbol_names parallel to symbols.
			elf.symbol_names.push_back(sym.st_name < strings.header.sh_size
			                               ? (const char *) elf.bytes(strings) + sym.st_name
			                               : "");
		}
	}
	return true;
}

// Data sections: allocated, not code, not unwinding tables, not
// thread-local.
bool is_data(const Section &s)
{
	// NOBITS is accepted so that .bss gets zero-filled room. Any other section type, such as
	// symbol or relocation tables, is excluded even when it is allocated.
	const auto &h = s.header;
	return (h.sh_flags & SHF_ALLOC) && !(h.sh_flags & SHF_EXECINSTR) && !(h.sh_flags & SHF_TLS) &&
	       s.name != ".eh_frame" && (h.sh_type == SHT_PROGBITS || h.sh_type == SHT_NOBITS);
}

// Rounds value up to a multiple of alignment, treating 0 as 1 because ELF uses 0 for no alignment:
// align_up(13, 8) = 16, align_up(16, 8) = 16, align_up(5, 0) = 5. It also works for alignments
// that are not powers of two.
uint64_t align_up(uint64_t value, uint64_t alignment)
{
	if (alignment < 1)
		alignment = 1;
	return (value + alignment - 1) / alignment * alignment;
}

// Places data sections in file order as two independent streams, next[0] for read-only ones from
// ro_base and next[1] for writable ones from rw_base, each section aligned to its sh_addralign.
// With rw_base 0x1000, a writable 6-byte section followed by a writable 4-byte section aligned to
// 8 lands at 0x1000 and 0x1008. Each placed section gets its own copy of its bytes, zeros for
// NOBITS.
void place_sections(Elf &elf, uint64_t ro_base, uint64_t rw_base, Object &object)
{
	uint64_t next[2] = {ro_base, rw_base};
	for (auto &s : elf.sections) {
		if (!is_data(s))
			continue;
		// The bool indexes next: false selects the read-only stream and true the writable one.
		bool writable = s.header.sh_flags & SHF_WRITE;
		uint64_t &at = next[writable];
		at = align_up(at, s.header.sh_addralign);
		Placed p;
		p.name = s.name;
		p.address = at;
		p.writable = writable;
		if (s.header.sh_type == SHT_NOBITS)
			p.bytes.assign(s.header.sh_size, 0);
		else
			p.bytes.assign(elf.bytes(s), elf.bytes(s) + s.header.sh_size);
		at += s.header.sh_size;
		// placed must be set here, because read_symbols, symbol_address and relocate_data all look
		// it up.
		s.placed = (int) object.sections.size();
		object.sections.push_back(std::move(p));
	}
	// Common symbols get room of their own after the writable sections.
	uint64_t &at = next[1];
	// For a common symbol st_value is its alignment, not an address, so it is passed to align_up.
	// Each common symbol becomes its own zero-filled writable entry and goes into object.symbols
	// here, because read_symbols only takes symbols whose section index is a real, placed section.
	for (size_t i = 0; i < elf.symbols.size(); i++) {
		auto &sym = elf.symbols[i];
		if (sym.st_shndx != SHN_COMMON)
			continue;
		at = align_up(at, sym.st_value);
		Placed p;
		p.name = elf.symbol_names[i];
		p.address = at;
		p.writable = true;
		p.bytes.assign(sym.st_size, 0);
		object.symbols[p.name] = at;
		at += sym.st_size;
		object.sections.push_back(std::move(p));
	}
}

// The address a symbol has in this tool's memory, or 0 for symbols of
// sections that are not placed (code, debugging sections: those count
// from 0, so that offsets into them come out).
uint64_t symbol_address(const Elf &elf, const Object &object, const Elf64_Sym &sym)
{
	// Undefined symbols, and section indexes at or past the section count (the reserved ones among
	// them), also give 0.
	if (sym.st_shndx == SHN_UNDEF || sym.st_shndx >= elf.sections.size())
		return 0;
	const Section &s = elf.sections[sym.st_shndx];
	if (s.placed < 0)
		return sym.st_value;
	return object.sections[s.placed].address + sym.st_value;
}

// Records the address of each named object or untyped symbol that lies in a placed data section.
// Functions, section symbols and symbols in code or debugging sections are skipped. When two
// symbols share a name, the later one overwrites the earlier one in the map.
void read_symbols(const Elf &elf, Object &object)
{
	for (size_t i = 0; i < elf.symbols.size(); i++) {
		const auto &sym = elf.symbols[i];
		int type = ELF64_ST_TYPE(sym.st_info);
		if ((type != STT_OBJECT && type != STT_NOTYPE) || elf.symbol_names[i].empty() ||
		    sym.st_shndx == SHN_UNDEF || sym.st_shndx >= elf.sections.size())
			continue;
		if (elf.sections[sym.st_shndx].placed < 0)
			continue;
		object.symbols[elf.symbol_names[i]] = symbol_address(elf, object, sym);
	}
}

// The function whose code holds a section offset, by the symbol table.
std::string function_at(const Elf &elf, unsigned section, uint64_t offset)
{
	// Only a function symbol that starts exactly at offset matches. An offset inside a function's
	// body, or in a section with no function starting there, gives an empty name.
	for (size_t i = 0; i < elf.symbols.size(); i++) {
		const auto &sym = elf.symbols[i];
		if (ELF64_ST_TYPE(sym.st_info) == STT_FUNC && sym.st_shndx == section && sym.st_value == offset)
			return elf.symbol_names[i];
	}
	return "";
}

// Applies the relocations of one section to a copy of its bytes. Pointers
// into code are left for the caller (code_references).
bool relocate(const Elf &elf, Object &object, const Section &rela, std::vector<uint8_t> &bytes,
              int placed, std::string &error)
{
	// Each entry gives the offset in the target section, the symbol index, the type and an addend;
	// a partial entry at the end is ignored.
	size_t count = rela.header.sh_size / sizeof(Elf64_Rela);
	for (size_t i = 0; i < count; i++) {
		Elf64_Rela r;
		// memcpy reads the entry whatever the alignment of its place in the file.
		memcpy(&r, elf.bytes(rela) + i * sizeof r, sizeof r);
		uint32_t index = ELF64_R_SYM(r.r_info);
		uint32_t type = ELF64_R_TYPE(r.r_info);
		if (index >= elf.symbols.size()) {
			error = "relocation against a missing symbol";
			return false;
		}
		const auto &sym = elf.symbols[index];
		// Only the absolute 64-bit and the two absolute 32-bit types can be written; width 0
		// stands for any other type.
		uint32_t width = type == R_X86_64_64 ? 8 : type == R_X86_64_32 || type == R_X86_64_32S ? 4 : 0;
		bool to_code = sym.st_shndx < elf.sections.size() &&
		               (elf.sections[sym.st_shndx].header.sh_flags & SHF_EXECINSTR);
		// Debugging sections hold relocations this reader has no use for,
		// and the compiler's jump tables hold offsets within its own code.
		if (!width && (placed < 0 || to_code))
			continue;
		// Past the skip above, a type that cannot be written, or a patch that runs past the bytes,
		// is an error. For a 16-byte section, r_offset 14 with width 4 reaches 18 and fails.
		if (!width || r.r_offset + width > bytes.size()) {
			error = "relocation of type " + std::to_string(type) + " in " +
			        elf.sections[rela.header.sh_info].name;
			return false;
		}
		// In placed data, a pointer to code or to an undefined symbol has no address in this
		// tool's memory. Its bytes stay as they are, and a CodeReference records the section,
		// offset and width.
		if (placed >= 0 && (to_code || sym.st_shndx == SHN_UNDEF)) {
			CodeReference ref;
			ref.section = (size_t) placed;
			ref.offset = r.r_offset;
			ref.bytes = width;
			int st_type = ELF64_ST_TYPE(sym.st_info);
			// A section symbol only names the code section, and its addend is the offset inside
			// it. That offset is turned into the function that starts there, and the addend is
			// kept only when no function starts exactly at it, so a target at a function's start
			// gives that name and addend 0.
			if (st_type == STT_SECTION) {
				ref.function = function_at(elf, sym.st_shndx, (uint64_t) r.r_addend);
				if (ref.function.empty())
					ref.addend = r.r_addend;
			} else {
				ref.function = elf.symbol_names[index];
				ref.addend = r.r_addend;
			}
			object.code_references.push_back(ref);
			continue;
		}
		// Any other relocation writes the symbol's address plus the addend, copying the first
		// width bytes of the value. In debugging sections (placed -1), symbols of unplaced
		// sections count from 0, so a reference into .debug_str becomes a plain offset into it.
		uint64_t value = symbol_address(elf, object, sym) + (uint64_t) r.r_addend;
		memcpy(&bytes[r.r_offset], &value, width);
	}
	return true;
}

// Applies every RELA section whose target is a placed data section, writing into that section's
// copy in object. Relocations of code and debugging sections are skipped here; read_dwarf
// relocates .debug_info itself. Stops at the first failure.
bool relocate_data(const Elf &elf, Object &object, std::string &error)
{
	for (const auto &rela : elf.sections) {
		if (rela.header.sh_type != SHT_RELA || rela.header.sh_info >= elf.sections.size())
			continue;
		const Section &target = elf.sections[rela.header.sh_info];
		if (target.placed < 0)
			continue;
		if (!relocate(elf, object, rela, object.sections[target.placed].bytes, target.placed, error))
			return false;
	}
	return true;
}

// ---------------------------------------------------------------------------
// DWARF: only what the sizes of variables need.

struct Reader {
	// Cursor over the bytes from p up to end. Every read checks the room left; when it is short,
	// the read sets bad and stops at end instead of reading past it, so a caller can read several
	// fields and test bad once.
	const uint8_t *p, *end;
	bool bad = false;

	// Reads a T by memcpy at any alignment; when too few bytes remain it returns a zero T and
	// moves p to end.
	template <typename T> T fixed()
	{
		T v{};
		if ((size_t) (end - p) < sizeof v) {
			bad = true;
			p = end;
			return v;
		}
		memcpy(&v, p, sizeof v);
		p += sizeof v;
		return v;
	}
	// Unsigned LEB128: seven bits per byte, low group first, with the high bit meaning more bytes
	// follow; bits past 64 are dropped. The bytes 0x80 0x01 give 128. Running out before a byte
	// with a clear high bit sets bad.
	uint64_t uleb()
	{
		uint64_t v = 0;
		int shift = 0;
		while (p < end) {
			uint8_t b = *p++;
			if (shift < 64)
				v |= (uint64_t) (b & 0x7f) << shift;
			shift += 7;
			if (!(b & 0x80))
				return v;
		}
		bad = true;
		return v;
	}
	// Signed LEB128: the same as uleb, then, when the last byte's 0x40 bit is set and fewer than
	// 64 bits were filled, the upper bits are filled with ones. The single byte 0x7f gives -1, and
	// 0x80 0x7f gives -128.
	int64_t sleb()
	{
		int64_t v = 0;
		int shift = 0;
		// b starts with its high bit set so the loop reads at least one byte; on empty input it
		// stays set, and bad is marked.
		uint8_t b = 0x80;
		while (p < end && (b & 0x80)) {
			b = *p++;
			if (shift < 64)
				v |= (int64_t) ((uint64_t) (b & 0x7f) << shift);
			shift += 7;
		}
		if (b & 0x80)
			bad = true;
		else if (shift < 64 && (b & 0x40))
			v |= -((int64_t) 1 << shift);
		return v;
	}
	// Moves past n bytes, or sets bad and moves to end when fewer than n remain.
	void skip(uint64_t n)
	{
		if ((uint64_t) (end - p) < n) {
			bad = true;
			p = end;
		} else {
			p += n;
		}
	}
};

// One attribute of an abbreviation: its attribute code, its form code, and, for the
// implicit-constant form, the value stored once in the abbreviation instead of in each entry.
struct AttrSpec {
	uint64_t name, form;
	int64_t implicit = 0;
};

// The template an entry's code selects: its tag, whether children follow the entry, and its
// attributes in the order their values appear.
struct Abbrev {
	uint64_t tag = 0;
	bool children = false;
	std::vector<AttrSpec> attrs;
};

// One debugging entry with the attributes kept.
struct Die {
	// Tag code, compared against the TAG_ values below.
	uint64_t tag = 0;
	std::string name;
	uint64_t type = 0;          // offset of the type entry, 0 for none
	// -1 when the attribute is absent or its form is not a plain number.
	int64_t byte_size = -1;
	int64_t count = -1;         // array bounds: count, or upper bound + 1
	bool vla_bound = false;     // a bound that is not a constant
	bool prototyped = false;
	bool declaration = false;
	// Raw bytes of the location expression; empty when the attribute is missing or its form is not
	// a block.
	std::vector<uint8_t> location;
	// Offset of the enclosing entry, 0 at a unit's top level; no entry can sit at offset 0,
	// because the first unit's header is there.
	uint64_t parent = 0;
	// Offsets of the child entries, in the order they appear in the section.
	std::vector<uint64_t> children;
};

// Entries are keyed by their offset in .debug_info, which is also the value that type, parent and
// child links hold.
struct Dwarf {
	std::map<uint64_t, Die> dies;
	std::map<uint64_t, int64_t> sizes;   // memo of type sizes
	std::vector<uint64_t> units;         // offsets of the unit entries
};

// Returns a pointer into the vector, not a copy, so it is only valid while the vector lives; an
// offset at or past the end gives an empty string.
const char *string_at(const std::vector<uint8_t> &section, uint64_t offset)
{
	if (offset >= section.size())
		return "";
	// The section ends in a zero byte in every object the compiler writes;
	// make sure of it before reading a string out of it.
	if (section.back() != 0)
		return "";
	return (const char *) section.data() + offset;
}

// Reads one abbreviation table from offset up to the zero code that ends it. Each abbreviation is
// a code, a tag, a one-byte children flag, then name and form pairs ended by a zero pair. A
// repeated code replaces the earlier one. Truncated data gives false.
bool read_abbrevs(const std::vector<uint8_t> &section, uint64_t offset, std::map<uint64_t, Abbrev> &table)
{
	if (offset > section.size())
		return false;
	Reader r{section.data() + offset, section.data() + section.size()};
	for (;;) {
		uint64_t code = r.uleb();
		if (r.bad)
			return false;
		if (code == 0)
			return true;
		Abbrev a;
		a.tag = r.uleb();
		// The children flag is one byte, not a LEB128 number.
		a.children = r.fixed<uint8_t>() != 0;
		for (;;) {
			AttrSpec spec;
			spec.name = r.uleb();
			spec.form = r.uleb();
			if (spec.form == 0x21)          // DW_FORM_implicit_const
				spec.implicit = r.sleb();
			if (r.bad)
				return false;
			if (spec.name == 0 && spec.form == 0)
				break;
			a.attrs.push_back(spec);
		}
		table[code] = std::move(a);
	}
}

// What read_form needs from the current unit: the string sections for the strp and line_strp
// forms, the unit's start (reference forms count from it), whether section offsets take 4 or 8
// bytes, and the address size.
struct UnitContext {
	const std::vector<uint8_t> *str, *line_str;
	uint64_t unit_offset;
	int offset_size;
	int address_size;
	int version;
};

// Reads one attribute value. Integers go to *value, strings to *text,
// blocks to *block; false when the form is not known.
bool read_form(Reader &r, uint64_t form, int64_t implicit, const UnitContext &u, uint64_t *value,
               std::string *text, std::vector<uint8_t> *block, bool *is_constant)
{
	*is_constant = true;
	// Section offsets take 4 bytes in 32-bit DWARF and 8 in 64-bit DWARF, as the unit length told.
	auto offset = [&]() -> uint64_t {
		return u.offset_size == 8 ? r.fixed<uint64_t>() : r.fixed<uint32_t>();
	};
	// Copies n bytes into block and marks the value as not constant; when fewer than n bytes
	// remain it sets bad and copies nothing.
	auto take_block = [&](uint64_t n) {
		if ((uint64_t) (r.end - r.p) < n) {
			r.bad = true;
			return;
		}
		block->assign(r.p, r.p + n);
		r.p += n;
		*is_constant = false;
	};
	// Section offsets, blocks, 16-byte data and signatures clear is_constant. The unit-relative
	// reference forms leave it set, so a caller that needs a number must also check the form.
	switch (form) {
	// The address form's size comes from the unit header.
	case 0x01: *value = u.address_size == 8 ? r.fixed<uint64_t>() : r.fixed<uint32_t>(); return true;
	case 0x0b: *value = r.fixed<uint8_t>(); return true;                 // data1
	case 0x05: *value = r.fixed<uint16_t>(); return true;                // data2
	case 0x06: *value = r.fixed<uint32_t>(); return true;                // data4
	case 0x07: *value = r.fixed<uint64_t>(); return true;                // data8
	case 0x1e: r.skip(16); *is_constant = false; return true;            // data16
	case 0x0d: *value = (uint64_t) r.sleb(); return true;                // sdata
	case 0x0f: *value = r.uleb(); return true;                           // udata
	case 0x08: {                                                          // string
		const uint8_t *start = r.p;
		while (r.p < r.end && *r.p)
			r.p++;
		text->assign((const char *) start, (size_t) (r.p - start));
		r.skip(1);
		return true;
	}
	case 0x0e: *text = string_at(*u.str, offset()); return true;         // strp
	case 0x1f: *text = string_at(*u.line_str, offset()); return true;    // line_strp
	case 0x10: *value = offset(); *is_constant = false; return true;     // ref_addr
	case 0x11: *value = u.unit_offset + r.fixed<uint8_t>(); return true; // ref1
	case 0x12: *value = u.unit_offset + r.fixed<uint16_t>(); return true;
	case 0x13: *value = u.unit_offset + r.fixed<uint32_t>(); return true;
	case 0x14: *value = u.unit_offset + r.fixed<uint64_t>(); return true;
	case 0x15: *value = u.unit_offset + r.uleb(); return true;           // ref_udata
	case 0x17: *value = offset(); *is_constant = false; return true;     // sec_offset
	case 0x18: take_block(r.uleb()); return true;                        // exprloc
	case 0x0a: take_block(r.fixed<uint8_t>()); return true;              // block1
	case 0x03: take_block(r.fixed<uint16_t>()); return true;             // block2
	case 0x04: take_block(r.fixed<uint32_t>()); return true;             // block4
	case 0x09: take_block(r.uleb()); return true;                        // block
	case 0x0c: *value = r.fixed<uint8_t>(); return true;                 // flag
	case 0x19: *value = 1; return true;                                  // flag_present
	case 0x21: *value = (uint64_t) implicit; return true;                // implicit_const
	case 0x20: r.skip(8); *is_constant = false; return true;             // ref_sig8
	// Forms that index tables in other sections are not handled, so a unit that uses them cannot
	// be read.
	case 0x1a: case 0x25: case 0x26: case 0x27: case 0x28:               // strx forms
	case 0x1b: case 0x29: case 0x2a: case 0x2b: case 0x2c:               // addrx forms
		return false;
	case 0x22: case 0x23: *value = r.uleb(); *is_constant = false; return true; // loclistx, rnglistx
	default:
		return false;
	}
}

// Codes of the tags and attributes this reader keeps; entries and attributes with other codes are
// still parsed, then dropped.
enum : uint64_t {
	TAG_array = 0x01, TAG_enumeration = 0x04, TAG_formal_parameter = 0x05,
	TAG_lexical_block = 0x0b, TAG_pointer = 0x0f, TAG_compile_unit = 0x11,
	TAG_structure = 0x13, TAG_typedef = 0x16, TAG_union = 0x17, TAG_subrange = 0x21,
	TAG_base_type = 0x24, TAG_const = 0x26, TAG_subprogram = 0x2e, TAG_variable = 0x34,
	TAG_volatile = 0x35, TAG_restrict = 0x37, TAG_atomic = 0x47,
	AT_location = 0x02, AT_name = 0x03, AT_byte_size = 0x0b, AT_prototyped = 0x27,
	AT_upper_bound = 0x2f, AT_count = 0x37, AT_declaration = 0x3c, AT_type = 0x49,
};

// Walks .debug_info one unit at a time. It reads the length (0xffffffff switches to 64-bit
// offsets), then the header, whose field order differs between version 4 and version 5, loads that
// unit's abbreviation table, and decodes every entry. A stack of parent offsets builds the tree:
// an entry with children pushes itself, and each zero code closes the innermost open entry.
bool read_units(const std::vector<uint8_t> &info, const std::vector<uint8_t> &abbrev,
                const std::vector<uint8_t> &str, const std::vector<uint8_t> &line_str, Dwarf &dwarf,
                std::string &error)
{
	uint64_t unit = 0;
	// 11 bytes is the smallest 32-bit header (length 4, version 2, abbreviation offset 4, address
	// size 1), so shorter padding at the end stops the walk.
	while (unit + 11 <= info.size()) {
		Reader r{info.data() + unit, info.data() + info.size()};
		uint64_t length = r.fixed<uint32_t>();
		int offset_size = 4;
		if (length == 0xffffffff) {
			length = r.fixed<uint64_t>();
			offset_size = 8;
		}
		const uint8_t *unit_end = r.p + length;
		// The length must fit in what remains of the section, or the unit is cut short.
		if (length > (uint64_t) (r.end - r.p)) {
			error = "debugging information cut short";
			return false;
		}
		// Limits the reader to this unit, so a damaged entry cannot run into the next unit.
		r.end = unit_end;
		// The address size starts at 8 and is replaced once the header gives it; the version is
		// the header's next field and is read here.
		UnitContext u{&str, &line_str, unit, offset_size, 8, r.fixed<uint16_t>()};
		uint64_t abbrev_offset;
		if (u.version >= 5) {
			uint8_t unit_type = r.fixed<uint8_t>();
			u.address_size = r.fixed<uint8_t>();
			abbrev_offset = offset_size == 8 ? r.fixed<uint64_t>() : r.fixed<uint32_t>();
			// Any other version 5 unit type is skipped whole, by jumping to unit_end.
			if (unit_type != 1) {           // only full compilation units
				unit = (uint64_t) (unit_end - info.data());
				continue;
			}
		} else {
			abbrev_offset = offset_size == 8 ? r.fixed<uint64_t>() : r.fixed<uint32_t>();
			u.address_size = r.fixed<uint8_t>();
		}
		std::map<uint64_t, Abbrev> table;
		if (r.bad || !read_abbrevs(abbrev, abbrev_offset, table)) {
			error = "debugging abbreviations not understood";
			return false;
		}
		// 0 at the bottom means top level. The stack never pops below it, so stray zero codes do
		// no harm.
		std::vector<uint64_t> parents{0};
		while (r.p < r.end && !r.bad) {
			// The offset is taken before the code, because it is the value that references to this
			// entry hold.
			uint64_t offset = (uint64_t) (r.p - info.data());
			uint64_t code = r.uleb();
			if (code == 0) {
				if (parents.size() > 1)
					parents.pop_back();
				continue;
			}
			auto found = table.find(code);
			if (found == table.end()) {
				error = "debugging entry with an unknown abbreviation";
				return false;
			}
			const Abbrev &a = found->second;
			Die die;
			die.tag = a.tag;
			die.parent = parents.back();
			for (const auto &spec : a.attrs) {
				uint64_t value = 0;
				std::string text;
				std::vector<uint8_t> block;
				bool is_constant = true;
				if (!read_form(r, spec.form, spec.implicit, u, &value, &text, &block, &is_constant)) {
					error = "debugging attribute form " + std::to_string(spec.form) + " not understood";
					return false;
				}
				switch (spec.name) {
				case AT_name: die.name = text; break;
				case AT_type: die.type = value; break;
				case AT_byte_size: die.byte_size = is_constant ? (int64_t) value : -1; break;
				case AT_count:
					// A reference form means the count is held in another entry, so only vla_bound
					// is set and no number is stored.
					if (is_constant && spec.form != 0x13 && spec.form != 0x11 && spec.form != 0x12 &&
					    spec.form != 0x14 && spec.form != 0x15)
						die.count = (int64_t) value;
					else
						die.vla_bound = true;
					break;
				case AT_upper_bound:
					// The upper bound is inclusive: an upper bound of 9 gives count 10.
					if (is_constant && spec.form != 0x13 && spec.form != 0x11 && spec.form != 0x12 &&
					    spec.form != 0x14 && spec.form != 0x15)
						die.count = (int64_t) value + 1;
					else
						die.vla_bound = true;
					break;
				case AT_location: die.location = block; break;
				case AT_prototyped: die.prototyped = value != 0; break;
				case AT_declaration: die.declaration = value != 0; break;
				}
			}
			if (die.tag == TAG_compile_unit)
				dwarf.units.push_back(offset);
			// The parent entry is already in the map, because it was stored before its children
			// were read.
			if (parents.back())
				dwarf.dies[parents.back()].children.push_back(offset);
			dwarf.dies[offset] = std::move(die);
			if (a.children)
				parents.push_back(offset);
		}
		if (r.bad) {
			error = "debugging information cut short";
			return false;
		}
		unit = (uint64_t) (unit_end - info.data());
	}
	return true;
}

// Size in bytes of a type entry; -1 when it has none that is constant.
// Type chains are short but may loop through a pointer; the memo entry is
// set before the walk so that a loop ends.
int64_t type_size(Dwarf &dwarf, uint64_t offset, int depth = 0)
{
	// Offset 0 means no type, and a depth past 64 ends a chain too long to follow.
	if (!offset || depth > 64)
		return -1;
	auto memo = dwarf.sizes.find(offset);
	if (memo != dwarf.sizes.end())
		return memo->second;
	dwarf.sizes[offset] = -1;
	// An offset with no entry keeps the -1 memo.
	auto found = dwarf.dies.find(offset);
	if (found == dwarf.dies.end())
		return -1;
	const Die &d = found->second;
	int64_t size = -1;
	switch (d.tag) {
	case TAG_pointer:
		// A pointer with no byte_size counts as 8 bytes. Structures, unions, enumerations and base
		// types take byte_size as it is, -1 when it is absent.
		size = d.byte_size >= 0 ? d.byte_size : 8;
		break;
	case TAG_base_type: case TAG_structure: case TAG_union: case TAG_enumeration:
		size = d.byte_size;
		break;
	case TAG_typedef: case TAG_const: case TAG_volatile: case TAG_restrict: case TAG_atomic:
		size = type_size(dwarf, d.type, depth + 1);
		break;
	// A stated byte_size wins. Otherwise the size is the element size times every subrange count,
	// so int[3][4] with a 4-byte int gives 4 * 3 * 4 = 48. A bound that is not constant, is
	// missing, or an element of unknown size makes the whole array -1.
	case TAG_array: {
		if (d.byte_size >= 0) {
			size = d.byte_size;
			break;
		}
		size = type_size(dwarf, d.type, depth + 1);
		for (uint64_t child : d.children) {
			const Die &range = dwarf.dies[child];
			if (range.tag != TAG_subrange)
				continue;
			if (range.vla_bound || range.count < 0 || size < 0) {
				size = -1;
				break;
			}
			size *= range.count;
		}
		break;
	}
	}
	dwarf.sizes[offset] = size;
	return size;
}

// A static local's location is one DW_OP_addr with its address.
bool static_address(const std::vector<uint8_t> &location, uint64_t &address)
{
	// Exactly nine bytes: the 0x03 opcode and an 8-byte address. read_dwarf has already relocated
	// that address to where the section was placed, and any other expression gives false.
	if (location.size() != 9 || location[0] != 0x03)
		return false;
	memcpy(&address, &location[1], 8);
	return true;
}

// Gathers the variables and parameters declared directly in a function entry and, recursively, in
// its lexical blocks, each with its type size and, for a static one, its address. Only parameters
// at the top level (top true) go to param_sizes, in declaration order. Declarations and unnamed
// entries stay out of locals, but unnamed parameters still count in param_sizes; a char parameter
// of an unprototyped function counts as 4 bytes.
void collect_locals(Dwarf &dwarf, uint64_t offset, FunctionInfo &info, bool top)
{
	Die &d = dwarf.dies[offset];
	for (uint64_t child : d.children) {
		Die &c = dwarf.dies[child];
		if (c.tag == TAG_lexical_block) {
			collect_locals(dwarf, child, info, false);
			continue;
		}
		if (c.tag != TAG_variable && c.tag != TAG_formal_parameter)
			continue;
		LocalVar v;
		v.name = c.name;
		v.size = type_size(dwarf, c.type);
		v.is_static = static_address(c.location, v.address);
		if (c.tag == TAG_formal_parameter && top) {
			int64_t size = v.size;
			// Without a prototype the caller passes promoted values.
			if (!info.prototyped && size >= 0 && size < 4)
				size = 4;
			info.param_sizes.push_back(size);
		}
		if (!c.declaration && !v.name.empty())
			info.locals.push_back(v);
	}
}

// Returns success without reading anything when .debug_info or .debug_abbrev is missing. Otherwise
// it copies .debug_info, relocates the copy with placed -1 (string references become offsets, and
// static addresses become placed addresses), and parses the units. It then builds a FunctionInfo
// for each named function entry that is not a declaration; a later entry with the same name
// replaces the earlier one.
bool read_dwarf(const Elf &elf, Object &object, std::string &error)
{
	const Section *info = elf.find(".debug_info");
	const Section *abbrev = elf.find(".debug_abbrev");
	if (!info || !abbrev)
		return true;        // no debugging information: sizes stay unknown
	// A missing or NOBITS section gives an empty vector, for which string_at returns an empty
	// string at every offset.
	auto copy = [&](const char *name) {
		const Section *s = elf.find(name);
		if (!s || s->header.sh_type == SHT_NOBITS)
			return std::vector<uint8_t>();
		return std::vector<uint8_t>(elf.bytes(*s), elf.bytes(*s) + s->header.sh_size);
	};
	std::vector<uint8_t> info_bytes = copy(".debug_info");
	const Section *rela = elf.find(".rela.debug_info");
	// Must come after place_sections, because the static addresses in the location expressions are
	// taken from the placed sections.
	if (rela && !relocate(elf, object, *rela, info_bytes, -1, error))
		return false;
	Dwarf dwarf;
	if (!read_units(info_bytes, copy(".debug_abbrev"), copy(".debug_str"), copy(".debug_line_str"),
	                dwarf, error))
		return false;
	for (auto &[offset, die] : dwarf.dies) {
		if (die.tag != TAG_subprogram || die.name.empty() || die.declaration)
			continue;
		FunctionInfo fi;
		fi.name = die.name;
		fi.prototyped = die.prototyped;
		collect_locals(dwarf, offset, fi, true);
		object.functions[fi.name] = std::move(fi);
	}
	return true;
}

} // namespace

// Runs the steps in the order they depend on each other: placement sets placed and the addresses
// that read_symbols and both relocation passes use, and the debugging information comes last. On
// failure error is set, and object may already hold partial results. Only DWARF errors get the
// path put in front here.
bool read_object(const std::string &path, uint64_t ro_base, uint64_t rw_base, Object &object,
                 std::string &error)
{
	Elf elf;
	if (!read_elf(path, elf, error))
		return false;
	place_sections(elf, ro_base, rw_base, object);
	read_symbols(elf, object);
	if (!relocate_data(elf, object, error))
		return false;
	if (!read_dwarf(elf, object, error)) {
		error = path + ": " + error;
		return false;
	}
	return true;
}

} // namespace lr
