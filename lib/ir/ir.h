// The intermediate representation: entry points of basic blocks holding
// instructions over pseudos, the helpers that build them, their printers,
// use tracking, and the passes that turn a function into optimized SSA form.
// This header is the map of the stage; each section lists the records and
// functions of one source file.
#pragma once

#include "check/check.h"

struct basic_block;
struct instruction;
struct multijmp;
struct pseudo_user;
struct asm_constraint;
struct asm_rules;

typedef list<basic_block> basic_block_list;
typedef list<instruction> instruction_list;
typedef list<pseudo> pseudo_list;
typedef list<pseudo_user> pseudo_user_list;
typedef list<multijmp> multijmp_list;
typedef list<asm_constraint> asm_constraint_list;

// ---------------------------------------------------------------------------
// opcodes.cpp: opcodes and their property table
// ---------------------------------------------------------------------------

// One row per opcode, in numbering order:
//   X(opcode, printed name, operands, op_flags, negated, swapped, sign_twin, float_twin)
#define IR_OPCODES(X)                                                                   \
	X(OP_BAD_OP,         "bad_op",        0, 0x00, 0,            0,            0,          0)        \
	X(OP_ENTRY_POINT,    "<entry-point>", 0, 0x00, 0,            0,            0,          0)        \
	X(OP_RET,            "ret",           1, 0x00, 0,            0,            0,          0)        \
	X(OP_BR,             "br",            0, 0x00, 0,            0,            0,          0)        \
	X(OP_CBR,            "cbr",           1, 0x00, 0,            0,            0,          0)        \
	X(OP_SWITCH,         "switch",        1, 0x00, 0,            0,            0,          0)        \
	X(OP_UNREACHABLE,    "unreachable",   0, 0x00, 0,            0,            0,          0)        \
	X(OP_JMP_INDIRECT,   "jmp *",         1, 0x00, 0,            0,            0,          0)        \
	X(OP_ADD,            "add",           2, 0x17, 0,            0,            0,          OP_FADD)  \
	X(OP_MUL,            "mul",           2, 0x17, 0,            0,            0,          OP_FMUL)  \
	X(OP_SUB,            "sub",           2, 0x11, 0,            0,            0,          OP_FSUB)  \
	X(OP_DIVU,           "divu",          2, 0x11, 0,            0,            OP_DIVS,    OP_FDIV)  \
	X(OP_DIVS,           "divs",          2, 0x11, 0,            0,            OP_DIVU,    OP_FDIV)  \
	X(OP_MODU,           "modu",          2, 0x11, 0,            0,            OP_MODS,    0)        \
	X(OP_MODS,           "mods",          2, 0x11, 0,            0,            OP_MODU,    0)        \
	X(OP_LSR,            "lsr",           2, 0x11, 0,            0,            OP_ASR,     0)        \
	X(OP_ASR,            "asr",           2, 0x11, 0,            0,            OP_LSR,     0)        \
	X(OP_SHL,            "shl",           2, 0x11, 0,            0,            0,          0)        \
	X(OP_FADD,           "fadd",          2, 0x01, 0,            0,            0,          0)        \
	X(OP_FSUB,           "fsub",          2, 0x01, 0,            0,            0,          0)        \
	X(OP_FMUL,           "fmul",          2, 0x01, 0,            0,            0,          0)        \
	X(OP_FDIV,           "fdiv",          2, 0x01, 0,            0,            0,          0)        \
	X(OP_AND,            "and",           2, 0x17, 0,            0,            0,          0)        \
	X(OP_OR,             "or",            2, 0x17, 0,            0,            0,          0)        \
	X(OP_XOR,            "xor",           2, 0x17, 0,            0,            0,          0)        \
	X(OP_FCMPORD,        "fcmpord",       2, 0x01, OP_FCMPUNO,   OP_FCMPORD,   0,          0)        \
	X(OP_FCMPOEQ,        "fcmpoeq",       2, 0x01, OP_FCMPUNE,   OP_FCMPOEQ,   0,          0)        \
	X(OP_FCMPONE,        "fcmpone",       2, 0x01, OP_FCMPUEQ,   OP_FCMPONE,   0,          0)        \
	X(OP_FCMPUEQ,        "fcmpueq",       2, 0x01, OP_FCMPONE,   OP_FCMPUEQ,   0,          0)        \
	X(OP_FCMPUNE,        "fcmpune",       2, 0x01, OP_FCMPOEQ,   OP_FCMPUNE,   0,          0)        \
	X(OP_FCMPOLT,        "fcmpolt",       2, 0x01, OP_FCMPUGE,   OP_FCMPOGT,   0,          0)        \
	X(OP_FCMPOLE,        "fcmpole",       2, 0x01, OP_FCMPUGT,   OP_FCMPOGE,   0,          0)        \
	X(OP_FCMPOGE,        "fcmpoge",       2, 0x01, OP_FCMPULT,   OP_FCMPOLE,   0,          0)        \
	X(OP_FCMPOGT,        "fcmpogt",       2, 0x01, OP_FCMPULE,   OP_FCMPOLT,   0,          0)        \
	X(OP_FCMPULT,        "fcmpult",       2, 0x01, OP_FCMPOGE,   OP_FCMPUGT,   0,          0)        \
	X(OP_FCMPULE,        "fcmpule",       2, 0x01, OP_FCMPOGT,   OP_FCMPUGE,   0,          0)        \
	X(OP_FCMPUGE,        "fcmpuge",       2, 0x01, OP_FCMPOLT,   OP_FCMPULE,   0,          0)        \
	X(OP_FCMPUGT,        "fcmpugt",       2, 0x01, OP_FCMPOLE,   OP_FCMPULT,   0,          0)        \
	X(OP_FCMPUNO,        "fcmpuno",       2, 0x01, OP_FCMPORD,   OP_FCMPUNO,   0,          0)        \
	X(OP_SETEQ,          "seteq",         2, 0x33, OP_SETNE,     OP_SETEQ,     OP_SETEQ,   OP_FCMPOEQ) \
	X(OP_SETLT,          "setlt",         2, 0x71, OP_SETGE,     OP_SETGT,     OP_SETB,    OP_FCMPOLT) \
	X(OP_SETLE,          "setle",         2, 0x71, OP_SETGT,     OP_SETGE,     OP_SETBE,   OP_FCMPOLE) \
	X(OP_SETGE,          "setge",         2, 0x71, OP_SETLT,     OP_SETLE,     OP_SETAE,   OP_FCMPOGE) \
	X(OP_SETGT,          "setgt",         2, 0x71, OP_SETLE,     OP_SETLT,     OP_SETA,    OP_FCMPOGT) \
	X(OP_SETB,           "setb",          2, 0xb1, OP_SETAE,     OP_SETA,      OP_SETLT,   OP_FCMPOLT) \
	X(OP_SETBE,          "setbe",         2, 0xb1, OP_SETA,      OP_SETAE,     OP_SETLE,   OP_FCMPOLE) \
	X(OP_SETAE,          "setae",         2, 0xb1, OP_SETB,      OP_SETBE,     OP_SETGE,   OP_FCMPOGE) \
	X(OP_SETA,           "seta",          2, 0xb1, OP_SETBE,     OP_SETB,      OP_SETGT,   OP_FCMPOGT) \
	X(OP_SETNE,          "setne",         2, 0x33, OP_SETEQ,     OP_SETNE,     OP_SETNE,   OP_FCMPUNE) \
	X(OP_NOT,            "not",           1, 0x09, 0,            0,            0,          0)        \
	X(OP_NEG,            "neg",           1, 0x09, 0,            0,            0,          OP_FNEG)  \
	X(OP_FNEG,           "fneg",          1, 0x01, 0,            0,            0,          0)        \
	X(OP_TRUNC,          "trunc",         1, 0x01, 0,            0,            0,          0)        \
	X(OP_ZEXT,           "zext",          1, 0x01, 0,            0,            OP_SEXT,    0)        \
	X(OP_SEXT,           "sext",          1, 0x01, 0,            0,            OP_ZEXT,    0)        \
	X(OP_FCVTU,          "fcvtu",         1, 0x01, 0,            0,            OP_FCVTS,   0)        \
	X(OP_FCVTS,          "fcvts",         1, 0x01, 0,            0,            OP_FCVTU,   0)        \
	X(OP_UCVTF,          "ucvtf",         1, 0x01, 0,            0,            OP_SCVTF,   0)        \
	X(OP_SCVTF,          "scvtf",         1, 0x01, 0,            0,            OP_UCVTF,   0)        \
	X(OP_FCVTF,          "fcvtf",         1, 0x01, 0,            0,            0,          0)        \
	X(OP_UTPTR,          "utptr",         1, 0x01, 0,            0,            0,          0)        \
	X(OP_PTRTU,          "ptrtu",         1, 0x01, 0,            0,            0,          0)        \
	X(OP_PTRCAST,        "ptrcast",       1, 0x01, 0,            0,            0,          0)        \
	X(OP_SYMADDR,        "symaddr",       1, 0x01, 0,            0,            0,          0)        \
	X(OP_SLICE,          "slice",         1, 0x01, 0,            0,            0,          0)        \
	X(OP_SELECT,         "select",        3, 0x01, 0,            0,            0,          0)        \
	X(OP_FMADD,          "fmadd",         3, 0x01, 0,            0,            0,          0)        \
	X(OP_LOAD,           "load",          1, 0x01, 0,            0,            0,          0)        \
	X(OP_STORE,          "store",         1, 0x00, 0,            0,            0,          0)        \
	X(OP_PHISOURCE,      "phisrc",        1, 0x01, 0,            0,            0,          0)        \
	X(OP_PHI,            "phi",           0, 0x01, 0,            0,            0,          0)        \
	X(OP_LABEL,          "label",         0, 0x01, 0,            0,            0,          0)        \
	X(OP_SET,            "set",           0, 0x01, 0,            0,            0,          0)        \
	X(OP_SETFVAL,        "setfval",       0, 0x01, 0,            0,            0,          0)        \
	X(OP_CALL,           "call",          1, 0x01, 0,            0,            0,          0)        \
	X(OP_CALL_INLINED,   "# call",        0, 0x00, 0,            0,            0,          0)        \
	X(OP_NOP,            "nop",           0, 0x00, 0,            0,            0,          0)        \
	X(OP_DEAD,           "dead",          0, 0x00, 0,            0,            0,          0)        \
	X(OP_ASM,            "asm",           0, 0x00, 0,            0,            0,          0)        \
	X(OP_CONTEXT,        "context",       0, 0x00, 0,            0,            0,          0)        \
	X(OP_RANGE_CHECK,    "range-check",   3, 0x00, 0,            0,            0,          0)        \
	X(OP_COPY,           "copy",          1, 0x01, 0,            0,            0,          0)

enum ir_opcode : uint8_t {
#define IR_OPCODE_ENUM(op, name, operands, flags, negated, swapped, sign_twin, float_twin) op,
	IR_OPCODES(IR_OPCODE_ENUM)
#undef IR_OPCODE_ENUM
	OP_COUNT
};
static_assert(OP_COUNT == 82);

// Ranges of the opcode numbering that the rules name.
enum : uint8_t {
	OP_TERMINATOR_FIRST = OP_RET, OP_TERMINATOR_LAST = OP_JMP_INDIRECT,
	OP_BINARY_FIRST = OP_ADD, OP_BINARY_LAST = OP_XOR,
	OP_FP_BINARY_FIRST = OP_FADD, OP_FP_BINARY_LAST = OP_FDIV,
	OP_FPCMP_FIRST = OP_FCMPORD, OP_FPCMP_LAST = OP_FCMPUNO,
	OP_BINCMP_FIRST = OP_SETEQ, OP_BINCMP_LAST = OP_SETNE,
	OP_UNARY_FIRST = OP_NOT, OP_UNARY_LAST = OP_FNEG,
	OP_CONVERT_FIRST = OP_TRUNC, OP_CONVERT_LAST = OP_PTRCAST,
};

enum opcode_flags : uint8_t {
	OPFLAG_HAS_TARGET = 0x01,
	OPFLAG_COMMUTATIVE = 0x02,
	OPFLAG_ASSOCIATIVE = 0x04,
	OPFLAG_UNARY = 0x08,
	OPFLAG_BINARY = 0x10,
	OPFLAG_COMPARE = 0x20,
	OPFLAG_SIGNED = 0x40,
	OPFLAG_UNSIGNED = 0x80,
};

// A zero byte means "none".
struct opcode_property {
	uint8_t negated;
	uint8_t swapped;
	uint8_t sign_twin;
	int8_t float_twin;
	uint8_t operand_count;
	uint8_t op_flags;
};

extern const opcode_property opcode_properties[OP_COUNT];
extern const char *const opcode_names[OP_COUNT];

inline bool is_terminator_opcode(unsigned op) { return op >= OP_TERMINATOR_FIRST && op <= OP_TERMINATOR_LAST; }
// Whether the instruction may trap or fault where it runs: an integer
// division or remainder by anything but a safe constant, a load, a call.
// Such an instruction never moves out of the branch that guards it.
bool may_trap(const instruction *insn);

// ---------------------------------------------------------------------------
// records.cpp: the records of the representation
// ---------------------------------------------------------------------------

enum pseudo_kind : int32_t {
	PSEUDO_VOID,
	PSEUDO_UNDEF,
	PSEUDO_PHI,
	PSEUDO_REG,
	PSEUDO_ARG,
	PSEUDO_SYM,
	PSEUDO_VAL,
};

struct pseudo {
	int32_t number;
	pseudo_kind type;
	pseudo_user_list users;
	::ident *ident;
	union {
		instruction *def;   // PSEUDO_PHI, PSEUDO_REG, PSEUDO_ARG
		::symbol *symbol;   // PSEUDO_SYM
		int64_t value;      // PSEUDO_VAL
	};
	// The node of `users` where an entry was last taken out, where the next
	// deletion starts its search; null when there is none. Code that frees
	// or hands over the nodes of the list clears it.
	ptr_list *users_hint;
};

// Only these kinds keep the list of the slots that use them.
inline bool has_use_list(const pseudo *p)
{
	return p && p->type != PSEUDO_VOID && p->type != PSEUDO_UNDEF && p->type != PSEUDO_VAL;
}

struct pseudo_user {
	instruction *insn;
	pseudo_t *userp;
};

struct entrypoint {
	::symbol *name;
	symbol_list symbols;
	symbol_list labels;   // the labels that were given a block of this function
	pseudo_list symbol_pseudos;
	basic_block_list blocks;
	basic_block *active_block;
	instruction *entry_insn;
	int32_t dom_levels;
};

struct ptrmap;

struct basic_block {
	position pos;
	uint64_t stamp;
	entrypoint *owner;
	basic_block_list parents;
	basic_block_list children;
	instruction_list insns;
	basic_block *idom;
	uint32_t number;
	int32_t dom_level;
	basic_block_list dom_children;
	pseudo_list uses;
	pseudo_list defines;
	union {
		uint32_t postorder_nr;
		// Between begin_dom_frontiers and end_dom_frontiers: the block's
		// place in the dominator tree's preorder.
		uint32_t dom_preorder;
	};
};

struct multijmp {
	basic_block *target_block;
	int64_t begin;
	int64_t end;
};

// The default entry of a switch, and every entry of an indirect jump.
inline bool is_default_entry(const multijmp *jmp) { return jmp->begin > jmp->end; }

struct asm_constraint {
	pseudo_t pseudo;
	const char *constraint;
	::ident *name;
	uint8_t is_memory : 1;
};

struct asm_rules {
	asm_constraint_list inputs;
	asm_constraint_list outputs;
	asm_constraint_list clobbers;
};

// A phi that memory-operation simplification made of a load. Its sources
// give the value of the place at the ends of blocks further up, not only of
// the block's own parents: the last one executed on the way to the phi holds.
enum : uint32_t { PHI_FROM_LOAD = 2 };

enum asm_flags_bits : uint32_t {
	ASM_CLOBBERS_MEMORY = 1,
	ASM_MEMORY_OUTPUTS = 2,
};

// One instruction. The three operand slots mean different things per opcode;
// the named members below are the views the opcodes use. The size has a
// field of its own, so that accesses to objects of 2 MiB or more keep their
// exact width.
struct instruction {
	uint8_t opcode : 7;
	uint8_t flagged : 1;
	uint32_t size;
	basic_block *bb;
	position pos;
	::symbol *type;
	pseudo_t target;
	union {
		struct {
			union {   // src1
				pseudo_t src1;
				pseudo_t src;
				pseudo_t return_value;
				pseudo_t cond;
				pseudo_t mem_address;
				pseudo_t phi_src;
				pseudo_t variable;
				pseudo_t callee;
				pseudo_list entry_args;
				expression *value_expr;
				const char *asm_template;
				struct {
					int32_t context_increment;
					int32_t context_check;
				};
			};
			union {   // src2
				pseudo_t src2;
				basic_block *bb_true;
				multijmp_list jump_list;
				uint32_t slice_start;
				int64_t offset;
				instruction *phi_node;
				pseudo_list phi_list;
				pseudo_list call_args;
				::asm_rules *asm_rules;
				expression *context_expr;
			};
		};
		long_double_field fvalue;   // OP_SETFVAL: fills src1 and src2
	};
	union {   // src3
		pseudo_t src3;
		basic_block *bb_false;
		::symbol *operand_type;
		::symbol *source_type;
		uint32_t is_volatile;   // bit 0
		uint32_t phi_used;      // bit 0; bit 1: PHI_FROM_LOAD
		symbol_list call_fn_types;
		uint32_t asm_flags;
	};
};
static_assert(sizeof(instruction) == 64);

DECLARE_ALLOCATOR(entrypoint, entrypoint)
DECLARE_ALLOCATOR(basic_block, basic_block)
DECLARE_ALLOCATOR(instruction, instruction)
DECLARE_ALLOCATOR(multijmp, multijmp)
DECLARE_ALLOCATOR(pseudo, pseudo)
DECLARE_ALLOCATOR(pseudo_user, pseudo_user)
DECLARE_ALLOCATOR(asm_rules, asm_rules)
DECLARE_ALLOCATOR(asm_constraints, asm_constraint)

// The one PSEUDO_VOID: every slot that holds no value holds it.
extern pseudo void_pseudo_record;
#define void_pseudo (&void_pseudo_record)

// A live instruction is in a block; a dead one keeps its record with no block.
inline bool insn_is_live(const instruction *insn) { return insn && insn->bb; }
inline bool has_target(const instruction *insn)
{
	return opcode_properties[insn->opcode].op_flags & OPFLAG_HAS_TARGET;
}

// Exactly one entry, found without counting a list that may be long (the
// children of a switch, the parents of the block after it).
template <class T> bool has_one_entry(list<T> l) { return !ptr_list_is_empty(l) && !ptr_list_has_several(l); }

// The last instruction of a block, dead ones included; null for an empty block.
instruction *last_instruction(instruction_list insns);
// A block is closed when its last instruction is a terminator.
bool block_is_closed(const basic_block *bb);

// ---------------------------------------------------------------------------
// build.cpp: construction helpers
// ---------------------------------------------------------------------------

// The position every new instruction takes.
extern position current_pos;

instruction *make_insn(int opcode, symbol *type);
void append_insn(entrypoint *ep, instruction *insn);
void add_operand_use(instruction *insn, pseudo_t *slot, pseudo_t p);
basic_block *new_block(entrypoint *ep, position pos);
void start_block(entrypoint *ep, basic_block *bb);
void branch_to(entrypoint *ep, basic_block *target);
// Records an edge from one block to another, in both blocks' lists.
void add_edge(basic_block *from, basic_block *to);
pseudo_t symbol_pseudo(entrypoint *ep, symbol *sym);

pseudo_t alloc_pseudo(instruction *def);
pseudo_t intern_constant_pseudo(int64_t value);
// Every IR record and interned constant goes, with the source file whose
// symbols point into it; before the list allocator returns to a mark.
void drop_ir();
// With release_ir_after_use set, linearize_function keeps a function's lists
// apart from the run's, and release_function_ir(ep) gives back its records
// and list nodes and clears what symbols and labels kept of it. Nothing else
// may run between the two: a front-end list made then would go with the IR.
extern bool release_ir_after_use;
void keep_function_ir_apart();
void release_function_ir(entrypoint *ep);
pseudo_t new_undef_pseudo();
instruction *make_phi_source(pseudo_t value, symbol *type);
pseudo_t append_phi_source(basic_block *bb, pseudo_t value, symbol *type);
instruction *make_phi_node(basic_block *bb, symbol *type, ident *id);
void place_phi_node(basic_block *bb, instruction *phi);
// Places the phis, in their order, after the phis the block has.
void place_phi_nodes(basic_block *bb, instruction *const *phis, size_t count);
instruction *add_variable_phi(basic_block *bb, symbol *var);
// The phi of a variable in bb, not yet placed into the block's list.
instruction *make_variable_phi(basic_block *bb, symbol *var);
// Puts the instruction into the block's list just before its last one.
void insert_before_terminator(basic_block *bb, instruction *insn);
void insert_select(basic_block *bb, instruction *br, instruction *phi, pseudo_t if_true, pseudo_t if_false);

// A total order of the pseudos of one function that is the same on every
// run (kind, then number or value); 0 only for the same pseudo.
int compare_pseudos(const pseudo *a, const pseudo *b);
// A key of the pseudo for hashing, stable across runs.
uint64_t pseudo_key(const pseudo *p);

// The run-wide counters of register, phi and block numbers.
extern uint32_t register_counter, phi_counter, block_counter;

// ---------------------------------------------------------------------------
// print.cpp: printers
// ---------------------------------------------------------------------------

const char *bb_label_text(const basic_block *bb);
const char *pseudo_text(const pseudo *p);
const char *insn_text(const instruction *insn);
char *asm_constraints_text(char *end, const char *heading, asm_constraint_list list);
void print_bb_listing(const basic_block *bb);
void print_entrypoint_listing(const entrypoint *ep);
void print_insn_block(const instruction *insn);
void print_insn_entrypoint(const instruction *insn);

// ---------------------------------------------------------------------------
// use.cpp: instruction removal and use tracking
// ---------------------------------------------------------------------------

// Takes out of the pseudo's users list an entry that names the slot, count
// times; a walk over that list must not go on after it. An emptied list
// becomes null.
void delete_pseudo_user_list_entry(pseudo_t p, pseudo_t *slot, int count);
void release_use_and_kill(pseudo_t *slot);
void release_use(pseudo_t *slot);
int kill_insn(instruction *insn, int force);
void kill_unused_results(entrypoint *ep);
int retarget_and_kill(instruction *insn, pseudo_t p);
// Makes every user of the instruction's target use the pseudo instead.
void convert_instruction_target(instruction *insn, pseudo_t p);

// ---------------------------------------------------------------------------
// ptrmap.cpp: pointer maps
// ---------------------------------------------------------------------------

enum : int { PTRMAP_PAIRS = 7 };

struct ptrmap {
	ptrmap *next;
	int32_t count;
	struct {
		void *key;
		void *value;
	} pairs[PTRMAP_PAIRS];
};
static_assert(sizeof(ptrmap) == 128);

DECLARE_ALLOCATOR(ptrmap, ptrmap)

// A map is the address of its first node; null is the empty map.
void __ptrmap_add(ptrmap **mapp, void *key, void *value);
void *__ptrmap_lookup(const ptrmap *map, const void *key);
void __ptrmap_update(ptrmap **mapp, void *key, void *value);

// ---------------------------------------------------------------------------
// dominate.cpp: reverse postorder and the dominator tree
// ---------------------------------------------------------------------------

// Renumbers the reachable blocks and lists them in reverse postorder;
// returns their count.
uint32_t compute_reverse_postorder(entrypoint *ep);
void domtree_build(entrypoint *ep);
// As of the last domtree_build: non-zero when a dominates b.
int bb_dominates(const basic_block *a, const basic_block *b);

// ---------------------------------------------------------------------------
// frontier.cpp: iterated dominance frontiers
// ---------------------------------------------------------------------------

// Appends to result, once each and in the order found, the blocks of the
// iterated dominance frontier of the input blocks.
void iterated_dom_frontier(entrypoint *ep, basic_block_list *result, basic_block_list input);
// Between these two, with the flow graph and dominator tree unchanged, the
// frontiers of ep take time in proportion to what they find rather than to
// the part of the function the input blocks dominate. The blocks' postorder
// numbers give way to their places in the dominator tree's preorder.
void begin_dom_frontiers(entrypoint *ep);
void end_dom_frontiers();
// Between the two: the block's place in the dominator tree's preorder and
// the last place of its subtree; false for a block the tree does not hold.
bool dom_subtree_places(const basic_block *bb, uint32_t *first, uint32_t *last);
// Debugging aid: rebuilds the dominator tree and prints every block's frontier.
void dump_idf(entrypoint *ep);

// ---------------------------------------------------------------------------
// flow.cpp: editing the flow graph, and the cleanup passes built on it
// ---------------------------------------------------------------------------

int remove_phisources(basic_block *parent, basic_block *bb);
// The edges of bb to the targets of jumps other than kept go, one for each
// entry, with the phi sources bb gave those targets (as remove_phisources).
void drop_jump_edges(basic_block *bb, multijmp_list jumps, basic_block *kept);
void kill_basic_block(basic_block *bb);
void mark_reachable_bbs(basic_block *bb, uint64_t stamp);
void drop_unreachable_bbs(entrypoint *ep);
void vrfy_flow(entrypoint *ep);
int make_unconditional_branch(instruction *insn, basic_block *target);
int early_cfg_cleanup(entrypoint *ep);
int merge_bb(basic_block *top, basic_block *bot);
void merge_trivial_bbs(entrypoint *ep);
int rewrite_parent_branch(basic_block *parent, basic_block *old_bb, basic_block *new_bb);

// ---------------------------------------------------------------------------
// liveness.cpp: liveness of registers and arguments, and death notes
// ---------------------------------------------------------------------------

typedef void (*liveness_callback)(basic_block *bb, pseudo_t p);

// Computes every block's uses (live on entry) and defines (defined here and
// live into a successor); the lists must be empty.
void track_pseudo_liveness(entrypoint *ep);
void free_liveness_lists(entrypoint *ep);
void visit_insn_operands(basic_block *bb, instruction *insn, liveness_callback def, liveness_callback use);
void insn_defines(basic_block *bb, pseudo_t p);
void note_pseudo_use(basic_block *bb, pseudo_t p);
// Puts an OP_DEAD before the last read of each pseudo that dies in its block.
void insert_death_notes(entrypoint *ep);

// ---------------------------------------------------------------------------
// validate.cpp: the developer's check of a function (-vir)
// ---------------------------------------------------------------------------

// Reports every fault of the function and aborts when there was one; does
// nothing without -vir or after an error.
void validate_ir(entrypoint *ep);
// 1 after reporting a null or undefined operand, else 0.
int validate_operand(const instruction *insn, const pseudo *p);

// ---------------------------------------------------------------------------
// memops.cpp: memory-operation simplification
// ---------------------------------------------------------------------------

bool is_local_address(const pseudo *addr);
// 1 same place, 0 independent, -1 may overlap.
int memop_overlap(const instruction *a, const instruction *b, int local);
// An integer-like and a floating type: a value of one is none of the other.
bool memop_types_conflict(const symbol *a, const symbol *b);
void optimize_memory_ops(entrypoint *ep);

// ---------------------------------------------------------------------------
// load_search.cpp: the search back from a load for the accesses that give
// its value on every path into its block
// ---------------------------------------------------------------------------

// A value for the load: the access whose target it is, at the end of the
// parent block that would hold its phi source.
struct found_value {
	basic_block *bb;
	instruction *def;
};
// What a search found. resolved: every path into the block was resolved
// (1), or some path holds an access that may change the place (0). sources:
// the phi sources the search stands for, in the order it would make them;
// the values found on the way are listed, all of them when resolved. A
// failed search may count sources beyond those listed: those of a failure
// it remembered, none of which is the only read of a load's value. The
// list lasts until the next search.
struct load_search {
	int resolved;
	uint64_t sources;
	const found_value *values;
	size_t count;
};
// Between the two, which lie inside a memop index session, failed searches
// are remembered for later ones: the caller changes no edge, and reports
// every other change of a load, store, call or asm to that session (as
// kill_insn and convert_instruction_target do).
void begin_load_searches(entrypoint *ep);
void end_load_searches();
// The search from the start of bb, which carries a fresh stamp; a failure
// is remembered and used only for a search from the load's own block.
load_search find_dominating_memops(instruction *load, basic_block *bb, int local);

// ---------------------------------------------------------------------------
// dead_stores.cpp: removal of the stores that no later access reads
// ---------------------------------------------------------------------------

void remove_dead_stores(entrypoint *ep, pseudo_t addr, int local);
// Between the two, remove_dead_stores on ep looks only at the blocks that
// access the place, through a layout of the blocks that lead to the exits
// made at the start; the caller changes no edge of ep and adds no
// instruction in between.
void begin_dead_store_removal(entrypoint *ep);
void end_dead_store_removal();
// The walk back from bb over the blocks whose one child it passed.
void remove_dead_stores_in_bb(pseudo_t addr, uint64_t stamp, basic_block *bb, int local);

// ---------------------------------------------------------------------------
// memop_index.cpp: the accesses and calls of large blocks, indexed for the
// walks of memory-operation simplification
// ---------------------------------------------------------------------------

struct memop_index;
// Between the two, a block's index is made when first asked for and kept
// up to date with the kills and changes of address of its accesses; the
// caller adds no access to a block and moves none from one to another.
void begin_memop_index();
void end_memop_index();
// convert_instruction_target reports every load or store whose address it
// changed.
void note_memop_move(instruction *insn);
// kill_insn reports every instruction it kills, and so does whoever turns an
// access into another instruction, before the change.
void note_memop_gone(const instruction *insn);
// The blocks whose loads, stores, calls or asms changed since the session
// began (one died, stopped being an access or changed address), in order;
// a block may come more than once.
size_t memop_change_count();
basic_block *memop_changed_block(size_t i);
// How many of those changes were changes of address.
size_t memop_move_count();
// The index of the block, or null for a block that is walked instead
// (outside the two calls too). An index lists the block's accesses, calls,
// entry point and asms that touch memory, in block order: their ordinals.
memop_index *block_memop_index(basic_block *bb);
// The same instructions of any block, as they were when the session first
// asked about the block (those that died since are still listed); the
// view lasts until the next question about another block.
struct memop_view {
	instruction *const *first;
	size_t count;
};
memop_view block_memops(basic_block *bb);
size_t indexed_op_count(const memop_index *x);
instruction *indexed_op(const memop_index *x, int32_t ordinal);
// The ordinal of a load or store of the block.
int32_t memop_ordinal(const memop_index *x, const instruction *insn);
// The last instruction with an ordinal in (lo, hi) that memop_overlap with
// the access calls not 0, passing over loads that it calls -1 when
// passes_loads is set; null when there is none. *overlap gets the verdict.
instruction *last_deciding_op(memop_index *x, const instruction *access, int32_t lo, int32_t hi, int local,
                              bool passes_loads, int *overlap);
// remove_dead_stores_in_bb's walk of one block, from its end: kills the
// stores through addr that nothing after them reads; true when the walk
// stops in the block.
bool remove_dead_stores_indexed(memop_index *x, pseudo_t addr, int local);

// ---------------------------------------------------------------------------
// ssa.cpp: promotion of local variables into SSA form
// ---------------------------------------------------------------------------

// Needs a current dominator tree; leaves the postorder numbers stale.
void promote_locals_to_ssa(entrypoint *ep);
// A pointer, enum, bit-field or plain integer or floating object: one value.
bool is_scalar_object(symbol *sym);

// ---------------------------------------------------------------------------
// cse.cpp: common-subexpression elimination
// ---------------------------------------------------------------------------

// Enters a surviving pure computation into its bucket.
void cse_hash_insn(instruction *insn);
// Replaces one of each two equal computations where one dominates the
// other, or hoists one into the common parent of two sibling blocks.
void cse_merge_equal_insns();
// Empties every bucket without looking at the instructions in it.
void clear_cse_table();
// 0 when the two compute the same value; a stable order otherwise.
int cse_insn_order(const instruction *a, const instruction *b);

// ---------------------------------------------------------------------------
// thread.cpp: phi-branch threading
// ---------------------------------------------------------------------------

// needs: liveness lists. Non-zero when a branch was redirected.
int thread_phi_branches(entrypoint *ep);
int bypass_redundant_branch(basic_block *bb, instruction *branch, basic_block **slot, int side);

// ---------------------------------------------------------------------------
// optimize.cpp: the pass driver and its shared state
// ---------------------------------------------------------------------------

enum rerun_bits : uint32_t {
	RERUN_SIMPLIFY = 1,
	RERUN_CFG = 4,
};

enum pass_bits : uint64_t {
	PASS_LINEARIZE = 2,
	PASS_MEM2REG = 4,
	PASS_OPTIM = 8,
	PASS_FINAL = 16,
};

extern uint32_t rerun_flags;
extern uint64_t visit_stamp;

// Prints the entry point at the stages that -fdump-ir names, runs the
// passes that -flinearize, -fmem2reg and -foptim allow, and on every way
// out leaves no symbol pointing at this function's pseudos.
void run_ir_optimizer(entrypoint *ep);
// Clears the `pseudo` field of every symbol that has a pseudo in the entry
// point.
void release_symbol_pseudos(entrypoint *ep);

// ---------------------------------------------------------------------------
// linearize.cpp: functions, statements, local initializers and switches
// ---------------------------------------------------------------------------

// One read or write of an object: its C type, the type actually loaded or
// stored (the container of a bit-field), the base address and a constant
// byte offset. Lives for one linearization step.
struct access_info {
	symbol *type;
	symbol *load_type;
	pseudo_t access_address;
	int64_t offset;
};

// Null for a symbol that is no function with a body or that cannot be
// linearized. Trees arrive with heights that the parser and the inliner
// bound, so the walks below recurse without a limit of their own.
entrypoint *linearize_function(symbol *sym);
pseudo_t linearize_stmt_node(entrypoint *ep, statement *stmt);
pseudo_t linearize_body_with_return(entrypoint *ep, statement *body);
pseudo_t linearize_declared_symbol(entrypoint *ep, symbol *sym);
pseudo_t linearize_initializer_tree(entrypoint *ep, expression *init, access_info *access);
int compare_jump_ranges(const multijmp *a, const multijmp *b);

// Jump entries of a switch hold the case values as values of the switch's
// type: the low bits of that type's width, sign-extended when the type is
// signed. A constant condition is compared after the same reading. An
// unsigned 64-bit range that crosses 2^63 is split into two entries, so
// that every entry is an ordered range of signed 64-bit numbers.
int64_t value_in_type(const symbol *type, uint64_t bits);

// A repeated initializer range ([0 ... N] = v) stores its value once per
// element; one function stores at most this many values through ranges.
enum : int64_t { MAX_RANGE_INITIALIZER_STORES = 1 << 20 };

// ---------------------------------------------------------------------------
// linearize_expr.cpp: expressions
// ---------------------------------------------------------------------------

pseudo_t linearize_expr_node(entrypoint *ep, expression *expr);
pseudo_t emit_binary(entrypoint *ep, symbol *type, int opcode, pseudo_t left, pseudo_t right);
pseudo_t merge_two_values(entrypoint *ep, expression *expr, pseudo_t if_true, pseudo_t if_false);
pseudo_t linearize_increment(entrypoint *ep, expression *expr, int postfix);
// Appends a value to an operand list of the instruction and records the use.
void add_list_use(instruction *insn, pseudo_list *list, pseudo_t p);

// Signed: the type's own MOD_SIGNED, which the opcode choice reads beside
// is_float_type.
bool is_signed_type(const symbol *type);

// ---------------------------------------------------------------------------
// convert.cpp: conversions, truth values and conditional branches
// ---------------------------------------------------------------------------

pseudo_t emit_conversion(entrypoint *ep, pseudo_t value, symbol *from, symbol *to);
pseudo_t linearize_truth_value(entrypoint *ep, expression *expr);
void emit_condition_branch(entrypoint *ep, expression *expr, basic_block *if_true, basic_block *if_false);
void emit_cbr(entrypoint *ep, pseudo_t cond, basic_block *if_true, basic_block *if_false);

// ---------------------------------------------------------------------------
// memory_access.cpp: loads, stores, bit-fields and addresses
// ---------------------------------------------------------------------------

void compute_access_address(entrypoint *ep, expression *address, access_info *access);
pseudo_t emit_load_access(entrypoint *ep, access_info *access);
// Returns the value it was given, not the merged word of a bit-field.
pseudo_t emit_store_access(entrypoint *ep, pseudo_t value, access_info *access);

// ---------------------------------------------------------------------------
// inline_asm.cpp: asm statements
// ---------------------------------------------------------------------------

// A "+" register output is read before the asm and passed to it as an
// input with the same constraint text, then written like any output; its
// address is computed once, before the asm.
void linearize_inline_asm(entrypoint *ep, statement *stmt);

// ---------------------------------------------------------------------------
// linearized_builtins.cpp: builtins that become instructions, not calls
// ---------------------------------------------------------------------------

// Gives fma, isdigit and unreachable their linearize hooks; init_builtins
// calls it through check_hooks once the builtins are declared.
void install_linearized_builtins(int stream);
pseudo_t linearize_builtin_fma(entrypoint *ep, expression *call);
pseudo_t linearize_builtin_isdigit(entrypoint *ep, expression *call);
pseudo_t linearize_builtin_unreachable(entrypoint *ep, expression *call);

// ---------------------------------------------------------------------------
// access_check.cpp: loads outside their object
// ---------------------------------------------------------------------------

// Warns once about a load through a symbol's address whose offset and size
// leave the symbol, and flags the load.
void warn_bad_access(instruction *load);

// ---------------------------------------------------------------------------
// allocation_report.cpp: the -fmem-report table
// ---------------------------------------------------------------------------

void report_allocation_stats();
void show_allocation_table();

// ---------------------------------------------------------------------------
// simplify.cpp: the peephole simplifier: canonical operand order,
// association, unary operations and the rules of single opcodes; the
// operand edits and tests that all the simplifier's rules share
// ---------------------------------------------------------------------------

// Simplifies one live instruction; returns rerun flags, 0 when nothing
// changed.
int simplify_one_insn(instruction *insn);

// The low n bits set: all 64 from n = 64 on, none for n = 0.
inline uint64_t low_bits_mask(uint32_t n)
{
	return n >= 64 ? ~uint64_t(0) : (uint64_t(1) << n) - 1;
}
// v with bit w-1 copied into all higher bits; v itself for w of 0 or 64 on.
inline int64_t sign_extend(uint64_t v, uint32_t w)
{
	if (w == 0 || w >= 64)
		return int64_t(v);
	uint32_t up = 64 - w;
	return int64_t(v << up) >> up;
}
inline bool is_constant(const pseudo *p) { return p && p->type == PSEUDO_VAL; }
inline bool is_constant_value(const pseudo *p, int64_t value) { return is_constant(p) && p->value == value; }
// The live instruction that defines a register, or null.
inline instruction *register_def(const pseudo *p)
{
	if (!p || p->type != PSEUDO_REG || !p->def || !p->def->bb)
		return nullptr;
	return p->def;
}
// The definition of an operand of insn, unless insn defines it itself (a
// value that reads itself, which only code that never runs can hold).
inline instruction *operand_def(const instruction *insn, const pseudo *p)
{
	instruction *def = register_def(p);
	return def == insn ? nullptr : def;
}
// Comparisons: OP_FCMPORD to OP_SETNE.
inline bool is_comparison_opcode(unsigned op) { return op >= OP_FPCMP_FIRST && op <= OP_BINCMP_LAST; }
// Widths the rules can compute masks for.
inline bool is_word_width(uint32_t n) { return n >= 1 && n <= 64; }
// At most one live use.
inline bool has_single_use(const pseudo *p) { return !ptr_list_has_several(p->users); }
// The width of the values a comparison compares.
inline uint32_t compared_width(const instruction *insn)
{
	const symbol *type = insn->operand_type;
	return type && type->bit_size > 0 ? uint32_t(type->bit_size) : 0;
}
// The bit size of a conversion's source type, 0 when it has none.
inline uint32_t source_width(const instruction *insn)
{
	const symbol *type = insn->source_type;
	return type && type->bit_size > 0 ? uint32_t(type->bit_size) : 0;
}

// One operand slot of an instruction and the pseudo it is to hold.
struct operand_change {
	instruction *insn;
	pseudo_t *slot;
	pseudo_t value;
};
// Puts every new pseudo into its slot with its use recorded, then releases
// the old uses in the order given; a register or phi left without uses has
// its definition killed.
void change_operands(const operand_change *changes, int count);
// Exchanges the pseudos of two slots of one instruction.
void exchange_operands(instruction *insn, pseudo_t *a, pseudo_t *b);
// Every user of the instruction's result takes v instead; the instruction
// dies. Returns the rerun flags, 0 when v is the instruction's own result.
int replace_with_value(instruction *insn, pseudo_t v);
int replace_with_constant(instruction *insn, int64_t value);
// v can be read at insn: it is no register, or its definition comes before
// insn in insn's block or lies in a block that dominates insn's block.
bool is_available_at(const pseudo *v, const instruction *insn);

// ---------------------------------------------------------------------------
// simplify_fold.cpp: constant folding, the operand edits, and the rules of
// binary operations with constant or equal operands
// ---------------------------------------------------------------------------

// The constant a op b at width w (1 to 64), or null when it has none.
pseudo_t fold_constant_operation(int opcode, uint32_t width, const pseudo *a, const pseudo *b);
void replace_operand(instruction *insn, pseudo_t *slot, pseudo_t p);
// The instruction becomes the negation of p; its second operand is released.
void rewrite_as_negation(instruction *insn, pseudo_t p);
int simplify_binary_operands(instruction *insn);

// ---------------------------------------------------------------------------
// simplify_compare.cpp: comparisons with a constant
// ---------------------------------------------------------------------------

// The rules of an integer comparison whose second operand is a constant.
int simplify_constant_comparison(instruction *insn);

// ---------------------------------------------------------------------------
// simplify_mask.cpp: the add/and/or/xor operand rules, re-association of
// two instructions, and narrowing of an or under a mask
// ---------------------------------------------------------------------------

// Each examines the operand in slot a, with b the other one; non-zero when
// something changed.
int simplify_add_operand(instruction *insn, pseudo_t *a, pseudo_t *b);
int simplify_and_operand(instruction *insn, pseudo_t *a, pseudo_t *b);
int simplify_or_operand(instruction *insn, pseudo_t *a, pseudo_t *b);
int simplify_xor_operand(instruction *insn, pseudo_t *a, pseudo_t *b);
// d computes p (i's operation) q, and i computes d's result (d's old
// operation) r.
void exchange_chained_operands(instruction *i, instruction *d, pseudo_t p, pseudo_t q, pseudo_t r);
int narrow_or_under_mask(instruction *i, uint64_t mask, instruction *o);
int narrow_and_under_mask(instruction *i, uint64_t mask, pseudo_t v, pseudo_t u);
int narrow_shifted_or_under_mask(instruction *s, uint64_t mask);

// ---------------------------------------------------------------------------
// simplify_branch.cpp: branches, switches, indirect jumps, selects and phis
// ---------------------------------------------------------------------------

int simplify_cbr(instruction *insn);
int simplify_switch(instruction *insn);
int simplify_jmp_indirect(instruction *insn);
int simplify_select(instruction *insn);
int simplify_phi(instruction *insn);
// The one value a phi can give, void_pseudo when its sources give none, or
// null when it can give two different values.
pseudo_t unique_phi_value(instruction *phi);
int if_convert_phi(instruction *phi);

// ---------------------------------------------------------------------------
// unssa.cpp: out of SSA form, for the SSA-out listing
// ---------------------------------------------------------------------------

// Replaces every live phi of the function by copies into a fresh pseudo per
// phi, written where its phi sources were; a phi with a source in its own
// block, or whose value is still read after one of its copies, keeps its
// register, set from the fresh pseudo in the phi's place. No phi or phi
// source is left. Returns 0.
int unssa(entrypoint *ep);
void replace_phi_node(instruction *phi);

// ---------------------------------------------------------------------------
// install_hooks.cpp: what the representation lends the stages below
// ---------------------------------------------------------------------------

void install_ir_hooks();
