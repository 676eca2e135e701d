// Cross-reference walker: reads each file without type checking and walks
// every top-level symbol, function body and initializer, reporting each
// definition and each use of a symbol or member with its access mode.
//
// The walk computes a rough type for every expression only to choose how a
// mode changes on its way down (through a dereference, an address-of, an
// array that decays). Recursion follows the tree, so its depth is bounded by
// the height the parser allows, except where a typeof or a struct leads to
// another tree, which has a limit of its own; lists and chains are walked in
// loops.
#include <cstdio>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "dissect.h"
#include "driver/driver.h"

reporter *dissect_reporter;
symbol *dissect_ctx;
symbol no_member;

static symbol *dissect_statement(unsigned mode, statement *stmt);
static symbol *dissect_expression(unsigned mode, expression *expr);
static symbol *dissect_initializer(symbol *type, expression *expr);
static void dissect_symbol(symbol *sym);
static void dissect_examine(symbol *sym, symbol *parent);

// Bits 0x100 and 0x200 hold an address letter moved up by a dereference.
constexpr unsigned MODE_SHIFTED_ADDR_R = 0x100;
constexpr unsigned MODE_SHIFTED_ADDR = 0x300;
constexpr unsigned MODE_PTR = unsigned(MODE_PTR_R) | MODE_PTR_W;
// A store of a pointer: the value is read, its target may be written.
constexpr unsigned MODE_STORE_PTR = unsigned(MODE_VAL_R) | MODE_ADDR_W;

// ---------------------------------------------------------------------------
// Types
// ---------------------------------------------------------------------------

static symbol *base_or_bad(symbol *sym)
{
	return sym && sym->ctype.base_type ? sym->ctype.base_type : &bad_ctype;
}

// A type name is a node over the type it names; the walk wants the type.
static symbol *strip_node(symbol *type)
{
	if (!type)
		return &bad_ctype;
	if (type->type == SYM_NODE)
		return base_or_bad(type);
	return type;
}

static bool is_kind(symbol *type, symbol_kind kind) { return type && type->type == kind; }
static bool is_pointer_or_array(symbol *type)
{
	return is_kind(type, SYM_POINTER) || is_kind(type, SYM_ARRAY);
}
// What a pointer or array type leads to.
static symbol *pointee(symbol *type)
{
	type = strip_node(type);
	return is_pointer_or_array(type) ? base_or_bad(type) : &bad_ctype;
}
static bool is_struct_or_union(symbol *type)
{
	return is_kind(type, SYM_STRUCT) || is_kind(type, SYM_UNION);
}
static bool has_members(symbol *type)
{
	return is_struct_or_union(type) && !ptr_list_is_empty(type->symbols.head);
}

// The mode in which a value stored into `type` is read: storing a pointer
// marks what it points at as address-taken for writing.
static unsigned store_mode(symbol *type)
{
	type = strip_node(type);
	if (type == &bad_ctype)
		return MODE_STORE_PTR;
	if (is_pointer_or_array(type) && !(type->ctype.modifiers & MOD_CONST))
		return MODE_STORE_PTR;
	return MODE_VAL_R;
}

// m's address letter for taking an address.
static unsigned address_mode(unsigned mode)
{
	if (mode & (MODE_ADDR_R | MODE_VAL_R | MODE_VAL_W))
		return (mode & MODE_ADDR_W) | MODE_ADDR_R;
	return 0;
}

// The mode of the operands of an operator whose result is used as m says.
static unsigned operand_mode(unsigned mode)
{
	return (mode & (MODE_VAL_R | MODE_PTR | MODE_SHIFTED_ADDR_R)) ? unsigned(MODE_VAL_R) : 0u;
}

// The mode reported for a use of something of `type` walked with `mode`.
static unsigned reported_mode(symbol *type, unsigned mode)
{
	switch (type->type) {
	case SYM_BASETYPE:
		if (!type->ctype.base_type)
			break;
		[[fallthrough]];
	case SYM_ENUM:
	case SYM_BITFIELD:
		// A scalar has no pointer to go through.
		if (mode & (MODE_ADDR_R | MODE_VAL_R | MODE_VAL_W))
			mode &= ~(MODE_PTR | MODE_SHIFTED_ADDR);
		break;
	case SYM_FUNCTION:
		// Using a function's value reads its address.
		if (mode & MODE_VAL_R)
			mode |= MODE_ADDR_R;
		mode &= ~(MODE_ADDR_W | MODE_VAL_R);
		break;
	case SYM_ARRAY:
		// An array decays: going through it touches its elements.
		if (mode & (MODE_PTR | MODE_SHIFTED_ADDR_R))
			mode >>= 8;
		else if (mode != MODE_VAL_W)
			mode = address_mode(mode);
		break;
	default:
		break;
	}
	if (!(mode & MODE_ADDR_R))
		mode &= ~MODE_ADDR_W;
	return mode;
}

// ---------------------------------------------------------------------------
// Members
// ---------------------------------------------------------------------------

// The walks through nested members keep their own stack instead of
// recursing, so a long chain of nested structs takes no call stack, and
// mark each aggregate they enter (DISSECT_MEMBERS_WALKED, cleared when the
// walk ends) so that none is entered twice: not one that (erroneously)
// contains itself, and not one reached along many paths, which would
// otherwise be walked once for each. A walk can start while another runs
// (a member's array size is an expression, walked when the member is
// examined); the outer walk's marks are lifted for its duration.
struct member_frame {
	list_cursor<symbol> at;
	symbol *type;
	symbol *via;   // the unnamed member whose type this is; null at the top
};

// The frames of all walks under way, innermost walk last: a walk only runs
// while the walks around it wait, so they share one stack, which keeps its
// room from one walk to the next instead of allocating for each.
static std::vector<member_frame> member_frames;

struct member_walk {
	size_t base;   // this walk's first frame in member_frames
	symbol_list entered{};
	member_walk *outer;

	static member_walk *innermost;

	member_walk() : base(member_frames.size()), outer(innermost)
	{
		if (outer)
			outer->set_marks(false);
		innermost = this;
	}
	~member_walk()
	{
		member_frames.resize(base);
		set_marks(false);
		free_all(&entered);
		innermost = outer;
		if (outer)
			outer->set_marks(true);
	}
	member_walk(const member_walk &) = delete;
	member_walk &operator=(const member_walk &) = delete;

	size_t depth() const { return member_frames.size() - base; }
	member_frame &top() { return member_frames.back(); }

	void set_marks(bool on)
	{
		for (symbol *type : entered) {
			if (on)
				type->dissect_state |= DISSECT_MEMBERS_WALKED;
			else
				type->dissect_state &= ~DISSECT_MEMBERS_WALKED;
		}
	}
	// Enters type, reached through member via (or at the top), when it is
	// an aggregate not entered before.
	bool enter(symbol *type, symbol *via)
	{
		if (!is_struct_or_union(type) || (type->dissect_state & DISSECT_MEMBERS_WALKED))
			return false;
		type->dissect_state |= DISSECT_MEMBERS_WALKED;
		add_ptr_list(&entered, type);
		member_frames.push_back({ walk(type->symbols), type, via });
		return true;
	}
	member_frame &frame(size_t level) { return member_frames[base + level]; }
	// The next member of the innermost aggregate not yet walked to its end,
	// whose frame is then top(), passing over empty slots; null when
	// all are done.
	symbol *next()
	{
		while (depth() > 0) {
			member_frame &frame = top();
			if (!frame.at) {
				member_frames.pop_back();
				continue;
			}
			symbol *mem = *frame.at;
			++frame.at;
			if (mem)
				return mem;
		}
		return nullptr;
	}
};

member_walk *member_walk::innermost;

// A struct of thousands of members, each of them used, was walked once per
// use: once a lookup has walked this many members, every member of its type
// is indexed by name, in the order a lookup meets them, with the unnamed
// member each sits in.
constexpr int INDEXED_WALK = 32;

struct member_index {
	struct entry {
		symbol *member;
		int32_t unnamed;   // the entry of the unnamed member around it, or -1
		symbol *type;      // what an unnamed member led into; null if not entered
	};
	std::vector<entry> entries;
	std::unordered_map<const ident *, int32_t> first;
	ptr_list_state top;
	// The aggregates entered, with their lists, and the unnamed members with
	// their types: a list that grew, or a typeof of an unnamed member that
	// was resolved since, makes the index stale.
	std::vector<std::pair<const symbol *, ptr_list_state>> entered;
	std::vector<std::pair<symbol *, symbol *>> unnamed;

	bool is_current(symbol *type) const
	{
		if (!(ptr_list_state::of(type->symbols) == top))
			return false;
		for (const auto &[aggregate, state] : entered)
			if (!(ptr_list_state::of(aggregate->symbols) == state))
				return false;
		for (const auto &[member, base] : unnamed)
			if (base_or_bad(member) != base)
				return false;
		return true;
	}
};

// By the type looked into; emptied before each file, whose records replace
// the last one's.
static std::unordered_map<const symbol *, member_index> member_indexes;

static void build_member_index(symbol *type, member_index *index)
{
	index->entries.clear();
	index->first.clear();
	index->entered.clear();
	index->unnamed.clear();
	index->top = ptr_list_state::of(type->symbols);
	// The entry of the unnamed member each open frame was entered through.
	std::vector<int32_t> frame_entry{ -1 };
	member_walk w;
	if (!w.enter(type, nullptr))
		return;
	while (symbol *mem = w.next()) {
		int32_t at = int32_t(index->entries.size());
		index->entries.push_back({ mem, frame_entry[w.depth() - 1], nullptr });
		if (mem->ident) {
			index->first.try_emplace(mem->ident, at);
			continue;
		}
		symbol *base = base_or_bad(mem);
		index->unnamed.push_back({ mem, base });
		if (w.enter(base, mem)) {
			index->entries[size_t(at)].type = base;
			index->entered.push_back({ base, ptr_list_state::of(base->symbols) });
			frame_entry.resize(w.depth());
			frame_entry.back() = at;
		}
	}
}

// Finds a member by name, looking into anonymous structs and unions, whose
// members are the outer one's. With `found_in`, the members on the way are
// handed to it, outermost first: found_in(aggregate, member) for each
// unnamed member the match lies in, then for the match itself.
template <class Found_in = std::nullptr_t>
static symbol *dissect_lookup_member(symbol *type, ident *name, Found_in found_in = nullptr)
{
	if (!name || !is_struct_or_union(type))
		return nullptr;
	auto indexed = member_indexes.find(type);
	if (indexed != member_indexes.end() && indexed->second.is_current(type)) {
		const member_index &index = indexed->second;
		auto it = index.first.find(name);
		if (it == index.first.end())
			return nullptr;
		const member_index::entry &found = index.entries[size_t(it->second)];
		symbol *mem = found.member;
		if constexpr (!std::is_same_v<Found_in, std::nullptr_t>) {
			// Copied first: a report on the way may index this type again.
			std::vector<std::pair<symbol *, symbol *>> around;
			for (int32_t up = found.unnamed; up >= 0; up = index.entries[size_t(up)].unnamed)
				around.push_back({ index.entries[size_t(up)].member, index.entries[size_t(up)].type });
			symbol *outer = type;
			for (size_t k = around.size(); k-- > 0;) {
				found_in(outer, around[k].first);
				outer = around[k].second;
			}
			found_in(outer, mem);
		}
		return mem;
	}
	int walked = 0;
	symbol *result = nullptr;
	{
		member_walk w;
		if (!w.enter(type, nullptr))
			return nullptr;
		while (symbol *mem = w.next()) {
			walked++;
			if (mem->ident == name) {
				if constexpr (!std::is_same_v<Found_in, std::nullptr_t>) {
					for (size_t level = 1; level < w.depth(); level++)
						found_in(w.frame(level - 1).type, w.frame(level).via);
					found_in(w.top().type, mem);
				}
				result = mem;
				break;
			}
			if (!mem->ident)
				w.enter(base_or_bad(mem), mem);
		}
	}
	if (walked >= INDEXED_WALK)
		build_member_index(type, &member_indexes[type]);
	return result;
}

// The member to report for a name or a position that matches nothing.
static symbol *missing_member(symbol *type, ident *name)
{
	// A struct known only by its tag is reported as file-level.
	if (!has_members(type))
		type->scope = file_scope;
	no_member.ident = name;
	return &no_member;
}

static void report_struct(symbol *type, symbol *sym, symbol *parent);

// A struct reached only through a cast or a type name, never through a
// declared symbol, still has its definition and members reported, at its
// first member use; that also resolves the typeofs of its members' types.
static void report_struct_at_use(symbol *type)
{
	if (is_struct_or_union(type) && !(type->dissect_state & DISSECT_MEMBERS_REPORTED))
		report_struct(type, type, nullptr);
}

static void report_member(unsigned mode, position *pos, symbol *type, symbol *mem)
{
	report_struct_at_use(type);
	dissect_reporter->r_member(mode, pos, type, mem);
}

// Reports a use of a whole struct or union value, and of the nested ones:
// each named one once.
static void dissect_whole_struct(unsigned mode, position *pos, symbol *type)
{
	member_walk w;
	type = strip_node(type);
	if (!w.enter(type, nullptr))
		return;
	if (type->ident)
		report_member(mode, pos, type, nullptr);
	while (symbol *mem = w.next()) {
		dissect_examine(mem, w.top().type);
		symbol *inner = base_or_bad(mem);
		if (w.enter(inner, mem) && inner->ident)
			report_member(mode, pos, inner, nullptr);
	}
}

// ---------------------------------------------------------------------------
// Examining symbols
// ---------------------------------------------------------------------------

// "parent:name" for an unnamed struct reached from a named symbol.
static ident *struct_name(symbol *parent, symbol *sym)
{
	char text[256];
	int parent_length = parent && parent->ident ? parent->ident->length : 0;
	const char *parent_name = parent && parent->ident ? parent->ident->name : "";
	int length = snprintf(text, sizeof text, "%.*s:%.*s", parent_length, parent_name,
	                      int(sym->ident->length), sym->ident->name);
	if (length >= int(sizeof text))
		length = sizeof text - 1;
	return lookup_ident(text, size_t(length));
}

// Names the struct and reports it and its members, once per run.
// Reporting a struct reports the structs its members lead to (through
// pointers too) first, so a chain of structs each leading to the next one
// nests that deeply; the limit keeps the recursion within the stack.
constexpr int MAX_REPORT_DEPTH = 2000;
int report_depth;

static void report_struct(symbol *type, symbol *sym, symbol *parent)
{
	if (type->dissect_state & DISSECT_MEMBERS_REPORTED)
		return;
	type->dissect_state |= DISSECT_MEMBERS_REPORTED;
	type->dissect_kind = 's';
	if (!has_members(type))
		return;
	if (report_depth >= MAX_REPORT_DEPTH)
		error_die(type->pos, "type too deeply nested");
	report_depth++;
	symbol *saved_ctx = dissect_ctx;
	if (type->scope == file_scope || type->scope == global_scope)
		dissect_ctx = nullptr;
	bool reported = true;
	if (!type->ident) {
		if (sym->ident) {
			type->ident = struct_name(parent, sym);
		} else {
			// An anonymous member: its members belong to the parent.
			type->ident = parent ? parent->ident : nullptr;
			reported = false;
		}
	}
	if (reported)
		dissect_reporter->r_symbol_def(type);
	symbol *owner = type->ident ? type : parent;
	for (symbol *mem : type->symbols) {
		dissect_examine(mem, owner);
		mem->dissect_kind = 'm';
		if (owner && mem->ident)
			dissect_reporter->r_member_def(owner, mem);
	}
	dissect_ctx = saved_ctx;
	report_depth--;
}

// A typeof is resolved by walking its expression, whose uses are real uses
// of their own; a typeof in that expression (a cast to one) is resolved in
// turn, so the walks nest as deep as typedefs of such typeofs chain. The
// limit keeps the recursion within the stack.
constexpr int MAX_TYPEOF_DEPTH = 1000;
int typeof_depth;

// Finds the type of a typeof's expression, by walking it or quietly.
template <class Finder>
static symbol *typeof_expression_type(symbol *type, Finder find)
{
	if (typeof_depth >= MAX_TYPEOF_DEPTH)
		error_die(type->pos, "type too deeply nested");
	typeof_depth++;
	symbol *found = find(type->initializer);
	typeof_depth--;
	return found;
}

// The type a typeof stands for: that of its expression, used for its type
// alone. A typeof that reaches back to itself is left unknown.
static symbol *resolve_typeof(symbol *type)
{
	symbol *resolved = typeof_expression_type(type, [](expression *expr) {
		return dissect_expression(0, expr);
	});
	if (!resolved || resolved->type == SYM_TYPEOF)
		resolved = &bad_ctype;
	return resolved;
}

// Walks the chain of types below `top`, a declared symbol or the node of a
// type name: each typeof on it is resolved and replaced by its type. With
// `examining`, the array sizes on the way are read, a function gives the
// element above it the kind letter 'f' and the struct the chain ends at is
// reported.
static void walk_type_chain(symbol *top, symbol *parent, bool examining)
{
	symbol *current = top;
	for (symbol *type = top->ctype.base_type; type;) {
		switch (type->type) {
		case SYM_POINTER:
			break;
		case SYM_FUNCTION:
			// A variable holding a function pointer stays a variable.
			if (examining)
				current->dissect_kind = 'f';
			break;
		case SYM_ARRAY:
			if (examining)
				dissect_expression(MODE_VAL_R, array_size_expression(type));
			break;
		case SYM_TYPEOF:
			type = resolve_typeof(type);
			current->ctype.base_type = type;
			continue;
		case SYM_STRUCT:
		case SYM_UNION:
			if (examining)
				report_struct(type, top, parent);
			return;
		default:
			return;
		}
		current = type;
		type = type->ctype.base_type;
	}
}

// Gives the symbol its kind letter and walks the type chain below it:
// array sizes and typeof expressions are uses, structs are definitions.
static void dissect_examine(symbol *sym, symbol *parent)
{
	if (sym->dissect_state & DISSECT_EXAMINED)
		return;
	sym->dissect_state |= DISSECT_EXAMINED;
	sym->dissect_kind = 'v';
	walk_type_chain(sym, parent, true);
}

// The type a type name (of a cast, a compound literal, sizeof, offsetof)
// names, its typeofs resolved as a declared symbol's are.
static symbol *named_type(symbol *node)
{
	if (!node)
		return &bad_ctype;
	if (node->type == SYM_TYPEOF)
		return resolve_typeof(node);
	walk_type_chain(node, nullptr, false);
	return strip_node(node);
}

// ---------------------------------------------------------------------------
// Symbols
// ---------------------------------------------------------------------------

// The body a function symbol defines. A symbol declared with the typeof of
// a function shares its type and body without defining it: walking the
// body for it would report the definer's uses twice, and a local so
// declared inside that very body would walk the body within itself.
static statement *function_body(symbol *sym, symbol *type)
{
	if (type->type != SYM_FUNCTION || sym->definition != sym)
		return nullptr;
	return (sym->ctype.modifiers & MOD_INLINE) ? type->inline_body : type->statement;
}

static void dissect_symbol(symbol *sym)
{
	if (sym->type == SYM_NODE)
		dissect_examine(sym, nullptr);
	symbol *type = base_or_bad(sym);
	dissect_reporter->r_symbol_def(sym);
	symbol *saved_ctx = dissect_ctx;
	if (statement *body = function_body(sym, type)) {
		if (dissect_ctx)
			corvel_error(dissect_ctx->pos, "dissect_ctx change %s -> %s",
			             show_ident(dissect_ctx->ident), show_ident(sym->ident));
		dissect_ctx = sym;
		for (symbol *arg : type->arguments)
			dissect_symbol(arg);
		dissect_statement(0, body);
	} else if (sym->initializer) {
		dissect_reporter->r_symbol(MODE_VAL_W, &sym->pos, sym);
		if (!dissect_ctx)
			dissect_ctx = sym;
		dissect_initializer(type, sym->initializer);
	}
	dissect_ctx = saved_ctx;
}

// A declared local. The hidden count of an array's run-time size is no
// symbol of the program: its size is read where the array's type is
// walked, as any array size is.
static void dissect_declared(symbol *sym)
{
	if (!(sym->flags & SYMBOL_ARRAY_COUNT))
		dissect_symbol(sym);
}

// ---------------------------------------------------------------------------
// Statements
// ---------------------------------------------------------------------------

// The type a return statement stores into: the return type of the function
// being walked, unknown elsewhere.
static symbol *return_type()
{
	symbol *fn = dissect_ctx ? base_or_bad(dissect_ctx) : nullptr;
	return is_kind(fn, SYM_FUNCTION) ? base_or_bad(fn) : &bad_ctype;
}

static symbol *dissect_compound(unsigned mode, statement *stmt)
{
	symbol *type = &void_ctype;
	statement *last = static_cast<statement *>(ptr_list_last_entry(stmt->statements.head));
	// Only the last statement's value is the block's value.
	for (statement *s : stmt->statements)
		type = dissect_statement(s == last ? mode : 0, s);
	return type;
}

static void dissect_asm(statement *stmt)
{
	dissect_expression(MODE_VAL_R, stmt->asm_string);
	for (asm_operand *op : stmt->asm_outputs)
		dissect_expression(MODE_VAL_W | MODE_ADDR_W, op->expr);
	for (asm_operand *op : stmt->asm_inputs)
		dissect_expression(MODE_VAL_R | MODE_ADDR_W, op->expr);
}

static symbol *dissect_statement(unsigned mode, statement *stmt)
{
	if (!stmt)
		return &void_ctype;
	switch (stmt->type) {
	case STMT_DECLARATION:
		for (symbol *sym : stmt->declarations)
			dissect_declared(sym);
		break;
	case STMT_EXPRESSION:
		return dissect_expression(mode, stmt->expression);
	case STMT_COMPOUND:
		return dissect_compound(mode, stmt);
	case STMT_IF:
		dissect_expression(MODE_VAL_R, stmt->if_condition);
		dissect_statement(0, stmt->then_statement);
		dissect_statement(0, stmt->else_statement);
		break;
	case STMT_RETURN:
		dissect_expression(store_mode(return_type()), stmt->return_value);
		break;
	case STMT_CASE:
		dissect_expression(MODE_VAL_R, stmt->case_low);
		dissect_expression(MODE_VAL_R, stmt->case_high);
		dissect_statement(0, stmt->case_statement);
		break;
	case STMT_SWITCH:
		dissect_expression(MODE_VAL_R, stmt->switch_expr);
		dissect_statement(0, stmt->switch_body);
		break;
	case STMT_ITERATOR:
		for (symbol *sym : stmt->loop_symbols)
			dissect_declared(sym);
		dissect_statement(0, stmt->loop_pre_statement);
		dissect_expression(MODE_VAL_R, stmt->loop_pre_condition);
		dissect_statement(0, stmt->loop_post_statement);
		dissect_statement(0, stmt->loop_body);
		dissect_expression(MODE_VAL_R, stmt->loop_post_condition);
		break;
	case STMT_LABEL:
		dissect_statement(0, stmt->label_statement);
		break;
	case STMT_GOTO:
		dissect_expression(MODE_PTR_R, stmt->goto_expr);
		break;
	case STMT_ASM:
		dissect_asm(stmt);
		break;
	case STMT_EMPTY:
	case STMT_CONTEXT:
	case STMT_RANGE:
		break;
	default:
		warning(stmt->pos, "bad stmt->type: %d", int(stmt->type));
		break;
	}
	return &void_ctype;
}

// ---------------------------------------------------------------------------
// Expressions: one row per kind, in the order of the kinds
// ---------------------------------------------------------------------------

static symbol *walk_int(unsigned, expression *) { return &int_ctype; }
static symbol *walk_string(unsigned, expression *) { return &string_ctype; }
static symbol *walk_label_address(unsigned, expression *) { return &label_ctype; }

static symbol *walk_unknown(unsigned, expression *expr)
{
	warning(expr->pos, "bad expr->type: %d", int(expr->type));
	return &int_ctype;
}

// An undeclared name gets a symbol of its own, bound in the file being
// walked, so that all its uses meet; a callee is taken for a function.
static symbol *undeclared_symbol(expression *expr)
{
	symbol *sym = alloc_symbol(expr->pos, SYM_BAD);
	if (expr->symbol_ident)
		bind_symbol(sym, expr->symbol_ident, NS_ORDINARY);
	sym->dissect_kind = expr->op == 'f' ? 'f' : 'v';
	return sym;
}

static symbol *walk_symbol(unsigned mode, expression *expr)
{
	symbol *sym = expr->symbol;
	if (!sym && expr->symbol_ident)
		sym = lookup_symbol(expr->symbol_ident, NS_ORDINARY);
	if (!sym)
		sym = undeclared_symbol(expr);
	if (!sym->ctype.base_type)
		sym->ctype.base_type = &bad_ctype;
	if (sym->type == SYM_NODE)
		dissect_examine(sym, nullptr);
	symbol *type = sym->ctype.base_type;
	dissect_reporter->r_symbol(reported_mode(type, mode), &expr->pos, sym);
	return type;
}

static bool is_pointer_like(symbol *type)
{
	return is_pointer_or_array(type) || is_kind(type, SYM_FUNCTION);
}

static bool is_additive(expression *expr) { return expr->op == '+' || expr->op == '-'; }

// Pointer arithmetic keeps the pointer's type; anything else is an int.
static symbol *additive_type(symbol *left, symbol *right)
{
	if (!is_pointer_like(right))
		return left;
	if (!is_pointer_or_array(left))
		return is_kind(left, SYM_FUNCTION) ? &int_ctype : right;
	return &int_ctype;
}

static symbol *walk_binary(unsigned mode, expression *expr)
{
	unsigned operands = mode | operand_mode(mode);
	symbol *left = dissect_expression(operands, expr->left);
	symbol *right = dissect_expression(operands, expr->right);
	return is_additive(expr) ? additive_type(left, right) : &int_ctype;
}

static symbol *walk_assign(unsigned mode, expression *expr)
{
	unsigned target = mode | MODE_VAL_R | MODE_VAL_W;
	if (expr->op == '=')
		target &= ~MODE_VAL_R;
	symbol *type = dissect_expression(target, expr->left);
	dissect_whole_struct(target, &expr->pos, type);
	dissect_expression(expr->op == '=' ? store_mode(type) : MODE_VAL_R, expr->right);
	return type;
}

static symbol *walk_logic(unsigned mode, expression *expr)
{
	dissect_expression(operand_mode(mode), expr->left);
	dissect_expression(operand_mode(mode), expr->right);
	return &int_ctype;
}

// Member access: the struct is used as the access uses it, unless the
// access goes on through a pointer held in the member.
static symbol *walk_member(unsigned mode, expression *expr)
{
	unsigned base_mode = MODE_VAL_R;
	if (!(mode & (MODE_PTR | MODE_SHIFTED_ADDR_R)) || (mode & (MODE_ADDR_R | MODE_VAL_R | MODE_VAL_W)))
		base_mode = mode & 0xff;
	symbol *type = strip_node(dissect_expression(base_mode, expr->base));
	symbol *mem = dissect_lookup_member(type, expr->member_ident);
	if (!mem)
		mem = missing_member(type, expr->member_ident);
	report_struct_at_use(type);
	symbol *mem_type = base_or_bad(mem);
	report_member(reported_mode(mem_type, mode), &expr->pos, type, mem);
	return mem_type;
}

static expression *skip_parens(expression *expr)
{
	while (expr && expr->type == EXPR_PREFIX && expr->op == '(')
		expr = expr->operand;
	return expr;
}

static bool is_prefix(expression *expr, int op)
{
	return expr && expr->type == EXPR_PREFIX && expr->op == op;
}

static symbol *walk_address_of(unsigned mode, expression *expr)
{
	expression *operand = skip_parens(expr->operand);
	if (is_prefix(operand, '*'))
		return dissect_expression(mode, operand->operand);
	symbol *type = dissect_expression(address_mode(mode), operand);
	symbol *pointer = alloc_symbol(operand ? operand->pos : expr->pos, SYM_POINTER);
	pointer->ctype.base_type = type;
	return pointer;
}

// A dereference moves the letters up: reading *p reads through p.
static symbol *walk_dereference(unsigned mode, expression *expr)
{
	expression *operand = skip_parens(expr->operand);
	if (is_prefix(operand, '&'))
		return dissect_expression(mode, operand->operand);
	unsigned used = mode;
	if (mode & (MODE_PTR | MODE_SHIFTED_ADDR_R))
		used |= MODE_VAL_R;
	unsigned pointer_mode = used << 8;
	if (used & MODE_ADDR_R)
		pointer_mode |= MODE_VAL_R;
	if (used & MODE_VAL_W)
		pointer_mode |= MODE_ADDR_W;
	return pointee(dissect_expression(pointer_mode, operand));
}

static symbol *operand_type(symbol *type, expression *operand)
{
	return operand ? type : &int_ctype;
}

static symbol *walk_step(unsigned mode, expression *expr)
{
	symbol *type = dissect_expression(mode | MODE_VAL_R | MODE_VAL_W, expr->operand);
	return operand_type(type, expr->operand);
}

static symbol *walk_prefix(unsigned mode, expression *expr)
{
	switch (expr->op) {
	case '(':
		return dissect_expression(mode, expr->operand);
	case '&':
		return walk_address_of(mode, expr);
	case '*':
		return walk_dereference(mode, expr);
	case SPECIAL_PLUS_PLUS:
	case SPECIAL_MINUS_MINUS:
		return walk_step(mode, expr);
	default: {
		unsigned operand = mode;
		if (mode & (MODE_VAL_R | MODE_PTR | MODE_SHIFTED_ADDR_R))
			operand |= MODE_VAL_R;
		symbol *type = dissect_expression(operand, expr->operand);
		return operand_type(type, expr->operand);
	}
	}
}

static symbol *walk_cast(unsigned, expression *expr)
{
	symbol *type = named_type(expr->cast_type);
	dissect_initializer(type, expr->cast_operand);
	return type;
}

static symbol *walk_size_of(unsigned, expression *expr)
{
	if (expr->size_type)
		named_type(expr->size_type);
	dissect_expression(0, expr->size_operand);
	return &int_ctype;
}

static symbol *walk_ternary(unsigned mode, expression *expr)
{
	if (expr->if_true) {
		dissect_expression(MODE_VAL_R, expr->condition);
		dissect_expression(mode, expr->if_true);
	} else {
		// a ?: b uses a as the value too.
		dissect_expression(mode | MODE_VAL_R, expr->condition);
	}
	return dissect_expression(mode, expr->if_false);
}

static symbol *walk_statement_expression(unsigned mode, expression *expr)
{
	return dissect_statement(mode, expr->statement);
}

// The function a callee of this type calls, directly or through a pointer.
static symbol *called_function(symbol *callee)
{
	symbol *fn = strip_node(callee);
	return is_pointer_or_array(fn) ? strip_node(base_or_bad(fn)) : fn;
}

// The arguments are stored into the parameters; arguments past them, or
// of an unknown function, are taken as pointers that may be written through.
static symbol *walk_call(unsigned, expression *expr)
{
	if (expr->callee && expr->callee->type == EXPR_SYMBOL_REF)
		expr->callee->op = 'f';
	symbol *fn = called_function(dissect_expression(MODE_PTR_R, expr->callee));
	bool known = is_kind(fn, SYM_FUNCTION);
	auto param = known ? walk(fn->arguments) : list_cursor<symbol>{};
	for (expression *arg : expr->arguments) {
		unsigned mode = MODE_STORE_PTR;
		if (param) {
			mode = store_mode(base_or_bad(*param));
			++param;
		}
		dissect_expression(mode, arg);
	}
	return known ? base_or_bad(fn) : &bad_ctype;
}

static symbol *walk_sequence(unsigned mode, expression *expr)
{
	dissect_expression(0, expr->left);
	return dissect_expression(mode, expr->right);
}

// __builtin_offsetof: member steps are uses of the members, index steps
// read their index.
static symbol *walk_offset_of(unsigned, expression *expr)
{
	symbol *type = named_type(expr->offsetof_type);
	for (expression *step = expr; step; step = step->offsetof_next) {
		if (step->op == '.') {
			symbol *mem = dissect_lookup_member(type, step->offsetof_member);
			if (!mem)
				mem = missing_member(type, step->offsetof_member);
			report_member(0, &step->pos, type, mem);
			type = strip_node(base_or_bad(mem));
		} else {
			dissect_expression(MODE_VAL_R, step->offsetof_index);
			type = is_pointer_or_array(type) ? strip_node(base_or_bad(type)) : &bad_ctype;
		}
	}
	return &int_ctype;
}

static symbol *walk_generic(unsigned mode, expression *expr)
{
	dissect_expression(0, expr->control);
	symbol *type = &int_ctype;
	for (type_expr_map *map = expr->associations; map; map = map->next)
		type = dissect_expression(mode, map->expr);
	if (expr->default_expr)
		type = dissect_expression(mode, expr->default_expr);
	return type;
}

typedef symbol *(*expression_walker)(unsigned mode, expression *expr);

struct expression_row {
	expression_kind kind;
	expression_walker walk;
};

// kind                  walk
static constexpr expression_row expression_rows[] = {
	{ EXPR_NONE,           walk_unknown },
	{ EXPR_INTEGER,        walk_int },
	{ EXPR_STRING_LIT,     walk_string },
	{ EXPR_SYMBOL_REF,     walk_symbol },
	{ EXPR_TYPE_NAME,      walk_int },
	{ EXPR_BINARY,         walk_binary },
	{ EXPR_ASSIGN,         walk_assign },
	{ EXPR_LOGIC,          walk_logic },
	{ EXPR_DEREF,          walk_member },
	{ EXPR_PREFIX,         walk_prefix },
	{ EXPR_POSTFIX,        walk_step },
	{ EXPR_CAST_CHECKED,   walk_cast },
	{ EXPR_CAST_FORCED,    walk_cast },
	{ EXPR_CAST_IMPLICIT,  walk_unknown },
	{ EXPR_SIZE_OF,        walk_size_of },
	{ EXPR_ALIGN_OF,       walk_size_of },
	{ EXPR_POINTEE_SIZE,   walk_size_of },
	{ EXPR_TERNARY,        walk_ternary },
	{ EXPR_TERNARY_SELECT, walk_unknown },
	{ EXPR_STMT,           walk_statement_expression },
	{ EXPR_FUNC_CALL,      walk_call },
	{ EXPR_SEQUENCE,       walk_sequence },
	{ EXPR_COMPARISON,     walk_logic },
	{ EXPR_LABEL_ADDR,     walk_label_address },
	{ EXPR_INIT_LIST,      walk_unknown },
	{ EXPR_FIELD_DESIG,    walk_unknown },
	{ EXPR_INDEX_DESIG,    walk_unknown },
	{ EXPR_POS,            walk_unknown },
	{ EXPR_FLOAT,          walk_int },
	{ EXPR_SLICE,          walk_unknown },
	{ EXPR_OFFSET_OF,      walk_offset_of },
	{ EXPR_GENERIC_SEL,    walk_generic },
};

static constexpr bool rows_in_kind_order()
{
	for (size_t i = 0; i < std::size(expression_rows); i++)
		if (expression_rows[i].kind != i)
			return false;
	return true;
}
static_assert(rows_in_kind_order());
static_assert(std::size(expression_rows) == EXPR_GENERIC_SEL + 1);

static symbol *dissect_expression(unsigned mode, expression *expr)
{
	if (!expr)
		return &int_ctype;
	if (expr->type >= std::size(expression_rows))
		return walk_unknown(mode, expr);
	symbol *type = expression_rows[expr->type].walk(mode, expr);
	return type ? type : &bad_ctype;
}

// ---------------------------------------------------------------------------
// Initializers
// ---------------------------------------------------------------------------

static symbol *quiet_type(expression *expr);

static symbol *quiet_prefix_type(expression *expr)
{
	switch (expr->op) {
	case '(':
		return quiet_type(expr->operand);
	case '&':
		if (expression *operand = skip_parens(expr->operand); is_prefix(operand, '*'))
			return quiet_type(operand->operand);
		return &ptr_ctype;
	case '*':
		if (expression *operand = skip_parens(expr->operand); is_prefix(operand, '&'))
			return quiet_type(operand->operand);
		return pointee(quiet_type(expr->operand));
	default:
		return operand_type(quiet_type(expr->operand), expr->operand);
	}
}

// The value of a statement expression: that of its last statement.
static symbol *quiet_statement_type(statement *stmt)
{
	while (stmt && stmt->type == STMT_COMPOUND)
		stmt = static_cast<statement *>(ptr_list_last_entry(stmt->statements.head));
	if (stmt && stmt->type == STMT_EXPRESSION)
		return quiet_type(stmt->expression);
	return &void_ctype;
}

static symbol *quiet_generic_type(expression *expr)
{
	expression *chosen = expr->default_expr;
	for (type_expr_map *map = expr->associations; map && !chosen; map = map->next)
		if (!map->next)
			chosen = map->expr;
	return chosen ? quiet_type(chosen) : &int_ctype;
}

// A type name's type, found without walking it: a typeof not resolved yet
// is its expression's type.
static symbol *quiet_named_type(symbol *node)
{
	symbol *type = node && node->type == SYM_TYPEOF ? node : strip_node(node);
	return is_kind(type, SYM_TYPEOF) ? typeof_expression_type(type, quiet_type) : type;
}

// The type the walk gives a value, found without walking it: nothing is
// reported, examined or bound. An initializer's entry needs it to tell a
// whole struct or union from a value that only starts one. Where only the
// walk would learn the type (a name not declared, a declared symbol whose
// typeof is not resolved yet) it is unknown, bad_ctype.
static symbol *quiet_type(expression *expr)
{
	if (!expr)
		return &int_ctype;
	switch (expr->type) {
	case EXPR_SYMBOL_REF: {
		symbol *sym = expr->symbol;
		if (!sym && expr->symbol_ident)
			sym = lookup_symbol(expr->symbol_ident, NS_ORDINARY);
		symbol *type = base_or_bad(sym);
		return is_kind(type, SYM_TYPEOF) ? &bad_ctype : type;
	}
	case EXPR_STRING_LIT:
		return &string_ctype;
	case EXPR_LABEL_ADDR:
		return &label_ctype;
	case EXPR_BINARY:
		if (!is_additive(expr))
			return &int_ctype;
		return additive_type(quiet_type(expr->left), quiet_type(expr->right));
	case EXPR_ASSIGN:
		return quiet_type(expr->left);
	case EXPR_DEREF:
		return base_or_bad(dissect_lookup_member(strip_node(quiet_type(expr->base)), expr->member_ident));
	case EXPR_PREFIX:
		return quiet_prefix_type(expr);
	case EXPR_POSTFIX:
		return operand_type(quiet_type(expr->operand), expr->operand);
	case EXPR_CAST_CHECKED:
	case EXPR_CAST_FORCED:
		return quiet_named_type(expr->cast_type);
	case EXPR_TERNARY:
		return quiet_type(expr->if_false);
	case EXPR_STMT:
		return quiet_statement_type(expr->statement);
	case EXPR_FUNC_CALL: {
		symbol *fn = called_function(quiet_type(expr->callee));
		return is_kind(fn, SYM_FUNCTION) ? base_or_bad(fn) : &bad_ctype;
	}
	case EXPR_SEQUENCE:
		return quiet_type(expr->right);
	case EXPR_GENERIC_SEL:
		return quiet_generic_type(expr);
	default:
		return &int_ctype;
	}
}

// The number of elements of an array; -1 when it has no size or one
// computed at run time.
static long long array_length(symbol *array)
{
	if (!array->array_size)
		return -1;
	symbol *count = array_count_symbol(array->array_size);
	if (count && !is_constant_count(count))
		return -1;
	long long length = ast_hooks.expression_value_silent(array_size_expression(array));
	return length < 0 ? 0 : length;
}

// Whether a string literal initializes the whole of an array, as it does
// an array of characters of its width, rather than its first element.
static bool string_fills(symbol *array, expression *string)
{
	symbol *element = step_nodes(base_or_bad(array));
	if (string->wide)
		return element == wchar_ctype;
	return element->type == SYM_BASETYPE && element->bit_size == bits_in_char;
}

// A braced list is matched against its type as C does it. Each entry goes
// to the place its designators name, or else to the place after the
// previous entry's. An entry that lands on a struct, union or array without
// being a braced list for it, a string for a character array or a value of
// that very struct or union, initializes its first member or element
// instead (brace elision), and the entries after it go on inside it until
// it is full. The place is a path of levels from the list's type down.
struct init_level {
	symbol *type;       // the struct, union or array, nodes stepped
	symbol *owner;      // the struct or union its members are reported in
	symbol *member;     // the member; null for an element of an array
	long long index;    // the element (the last one of a range)
	long long length;   // the array's element count: -1 unknown, -2 not asked yet
};

// The levels of every list being walked, innermost list last: a value can
// hold a compound literal, whose list is walked while the outer one waits.
static std::vector<init_level> init_levels;

// The type of the thing a level's place initializes.
static symbol *place_type(const init_level &level)
{
	return level.member ? base_or_bad(level.member) : base_or_bad(level.type);
}

// The type's struct, union or array under its nodes; null for any other.
static symbol *aggregate(symbol *type)
{
	type = step_nodes(type);
	return is_struct_or_union(type) || is_kind(type, SYM_ARRAY) ? type : nullptr;
}

// The level of the first place in aggregate type, whose members are
// reported in owner; false when the aggregate has none.
static bool first_place(symbol *type, symbol *owner, init_level *level)
{
	*level = { type, owner, nullptr, 0, -2 };
	if (type->type == SYM_ARRAY) {
		level->length = array_length(type);
		return level->length != 0;
	}
	for (symbol *mem : type->symbols) {
		if (mem && !is_unnamed_bitfield(mem)) {
			level->member = mem;
			return true;
		}
	}
	return false;
}

// Moves a level to its next place; false when it is full. A union takes
// one entry.
static bool next_place(init_level *level)
{
	if (level->member) {
		if (level->type->type != SYM_STRUCT || !level->member->next_member)
			return false;
		level->member = level->member->next_member;
		return true;
	}
	if (level->length == -2)
		level->length = array_length(level->type);
	if (level->length >= 0 && level->index + 1 >= level->length)
		return false;
	level->index++;
	return true;
}

// The struct whose members the members of `entered` are reported in, when
// it is entered through the innermost level at or above `from`: the members
// of an unnamed member's type are the outer struct's.
static symbol *owner_in(symbol *entered, size_t from)
{
	if (init_levels.size() <= from)
		return entered;
	const init_level &level = init_levels.back();
	return level.member && !level.member->ident ? level.owner : entered;
}

static void report_place(const init_level &level, position *pos)
{
	if (level.member && level.member->ident)
		report_member(MODE_VAL_W, pos, level.owner, level.member);
}

// The levels of one list: a slice at the top of init_levels.
struct init_path {
	symbol *type;      // the list's type, nodes stepped
	size_t base;
	bool exhausted = false;   // the last positional entry found no place

	explicit init_path(symbol *list_type) : type(step_nodes(list_type)), base(init_levels.size()) {}
	~init_path() { init_levels.resize(base); }
	init_path(const init_path &) = delete;
	init_path &operator=(const init_path &) = delete;

	bool empty() const { return init_levels.size() == base; }

	// The place after the last one, innermost level first; reports the
	// member it reaches. False when there is none.
	bool advance(position *pos)
	{
		if (exhausted)
			return false;
		if (empty()) {
			init_level first;
			if (!aggregate(type) || !first_place(type, type, &first)) {
				exhausted = true;
				return false;
			}
			init_levels.push_back(first);
			report_place(first, pos);
			return true;
		}
		while (!empty()) {
			if (next_place(&init_levels.back())) {
				report_place(init_levels.back(), pos);
				return true;
			}
			init_levels.pop_back();
		}
		exhausted = true;
		return false;
	}

	// Follows an entry's designators from the list's type, reporting each
	// member named; the path becomes theirs. Returns the value at their
	// end; *target gets the type it initializes. Past a designator that
	// names nothing there, the type is unknown, the members named further
	// on are reported as not found, and the path stays as it was.
	expression *designate(expression *entry, symbol **target)
	{
		size_t old_end = init_levels.size();
		symbol *current = type;
		expression *value = entry;
		bool found = true;
		while (is_designator(value)) {
			current = step_nodes(current);
			if (value->type == EXPR_FIELD_DESIG) {
				symbol *mem = nullptr;
				if (found) {
					symbol *owner = owner_in(current, old_end);
					mem = dissect_lookup_member(current, value->field_ident,
					                            [&](symbol *in, symbol *member) {
						init_levels.push_back({ in, owner, member, 0, -2 });
					});
				}
				if (mem)
					report_place(init_levels.back(), &entry->pos);
				else
					report_member(MODE_VAL_W, &entry->pos, current,
					              missing_member(current, value->field_ident));
				found = mem != nullptr;
				value = value->field_init;
			} else {
				found = found && is_kind(current, SYM_ARRAY);
				if (found)
					init_levels.push_back({ current, owner_in(current, old_end), nullptr,
					                        value->index_last, -2 });
				value = value->index_init;
			}
			current = found ? place_type(init_levels.back()) : &bad_ctype;
		}
		if (!found) {
			init_levels.resize(old_end);
			*target = &bad_ctype;
			return value;
		}
		init_levels.erase(init_levels.begin() + std::ptrdiff_t(base),
		                  init_levels.begin() + std::ptrdiff_t(old_end));
		exhausted = false;
		*target = current;
		return value;
	}

	// Brace elision: while the value starts the aggregate it lands on
	// rather than filling it, it goes to that aggregate's first place. An
	// aggregate already on the path (a struct that holds itself, which is
	// incomplete) ends the descent.
	symbol *descend(expression *value, symbol *target, position *pos)
	{
		while (value && value->type != EXPR_INIT_LIST) {
			symbol *inner = aggregate(target);
			if (!inner || takes_whole(inner, value))
				break;
			for (size_t i = base; i < init_levels.size(); i++)
				if (init_levels[i].type == inner)
					return target;
			init_level first;
			if (!first_place(inner, owner_in(inner, base), &first))
				break;
			init_levels.push_back(first);
			report_place(first, pos);
			target = place_type(first);
		}
		return target;
	}

	static bool takes_whole(symbol *aggregate, expression *value)
	{
		// A parse error may leave nothing inside the parentheses.
		expression *inner = skip_parens(value);
		if (inner && inner->type == EXPR_STRING_LIT)
			return aggregate->type == SYM_ARRAY && string_fills(aggregate, inner);
		if (aggregate->type == SYM_ARRAY)
			return false;
		symbol *type = step_nodes(quiet_type(value));
		return type == aggregate || type == &bad_ctype;
	}
};

// The type an entry initializes when its list has no place left for it:
// past the end of an array, still an element; past the last member, no
// member, reported as such; and a scalar in braces is the scalar itself.
static symbol *excess_target(symbol *type, position *pos)
{
	if (is_kind(type, SYM_ARRAY))
		return base_or_bad(type);
	if (is_struct_or_union(type) || type == &bad_ctype) {
		report_member(MODE_VAL_W, pos, type, missing_member(type, nullptr));
		return &bad_ctype;
	}
	return type;
}

static symbol *dissect_initializer_list(symbol *type, expression *list)
{
	init_path path(type);
	symbol *result = type;
	for (expression *entry : list->entries) {
		if (!entry)
			continue;
		position *pos = &entry->pos;
		expression *value = entry;
		symbol *target;
		if (is_designator(entry)) {
			value = path.designate(entry, &target);
			target = path.descend(value, target, pos);
		} else if (path.advance(pos)) {
			target = path.descend(value, place_type(init_levels.back()), pos);
		} else {
			target = excess_target(path.type, pos);
		}
		// A member initialized by a value, not a list, is written whole.
		if (!path.empty() && init_levels.back().member && value && value->type != EXPR_INIT_LIST)
			dissect_whole_struct(MODE_VAL_W, pos, target);
		result = dissect_initializer(target, value);
	}
	return result;
}

static symbol *dissect_initializer(symbol *type, expression *expr)
{
	type = strip_node(type);
	if (!expr)
		return type;
	if (expr->type != EXPR_INIT_LIST)
		return dissect_expression(store_mode(type), expr);
	return dissect_initializer_list(type, expr);
}

// ---------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------

void dissect_start(reporter *rep)
{
	dissect_reporter = rep;
	no_member.type = SYM_BAD;
	no_member.ctype.base_type = &bad_ctype;
	no_member.dissect_kind = 'm';
}

void dissect_file(const char *name)
{
	member_indexes.clear();
	symbol_list symbols = __corvel(name);
	for (symbol *sym : symbols)
		dissect_symbol(sym);
	// The file's inline definitions are not on its list unless a use
	// queued them there while the file was parsed; those were just walked.
	for (symbol *sym : translation_unit_inline_list) {
		if (!(sym->flags & SYMBOL_QUEUED_INLINE))
			dissect_symbol(sym);
	}
}

void dissect_abandon_file()
{
	dissect_ctx = nullptr;
	report_depth = 0;
	typeof_depth = 0;
}

void dissect(reporter *rep, string_list *filelist)
{
	dissect_start(rep);
	for (char *name : *filelist)
		dissect_file(name);
}
