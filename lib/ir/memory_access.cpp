// Loads, stores and addresses. Every access goes through an access record;
// a bit-field is read as its containing word, shifted and truncated, and
// written by reading the word, clearing the field and or-ing the new bits in.
#include "ir/ir.h"

namespace {

symbol *bitfield_of(symbol *type)
{
	symbol *t = step_node(type);
	return t && t->type == SYM_BITFIELD ? t : nullptr;
}

unsigned bit_offset_of(const symbol *type)
{
	return type->flags & SYMBOL_BIT_OFFSET_MASK;
}

// The word a packed field is accessed as: its underlying type resized to
// the whole bytes that cover the field.
symbol *packed_container(symbol *type, symbol *field)
{
	symbol *container = __alloc_symbol(0);
	*container = *field->ctype.base_type;
	int64_t width = type->bit_size;
	int64_t bytes = width < 0 ? -1 : (bit_offset_of(type) + width + bits_in_char - 1) / bits_in_char;
	container->bit_size = int32_t(bytes * bits_in_char);
	return container;
}

symbol *choose_load_type(access_info *access)
{
	symbol *type = access->type;
	symbol *field = bitfield_of(type);
	symbol *load_type = type;
	if (field)
		load_type = (type->flags & SYMBOL_PACKED) ? packed_container(type, field) : field->ctype.base_type;
	access->load_type = load_type;
	return load_type;
}

int32_t size_of(const symbol *type)
{
	return type ? type->bit_size : 0;
}

uint32_t volatile_bit(const symbol *type)
{
	return type && (type->ctype.modifiers & MOD_VOLATILE) ? 1 : 0;
}

pseudo_t emit_load(entrypoint *ep, access_info *access, symbol *load_type)
{
	instruction *load = make_insn(OP_LOAD, load_type);
	load->target = alloc_pseudo(load);
	load->offset = access->offset;
	load->is_volatile = volatile_bit(access->type);
	add_operand_use(load, &load->mem_address, access->access_address);
	append_insn(ep, load);
	return load->target;
}

pseudo_t emit_zext(entrypoint *ep, pseudo_t value, symbol *from, symbol *to)
{
	instruction *insn = make_insn(OP_ZEXT, to);
	insn->target = alloc_pseudo(insn);
	add_operand_use(insn, &insn->src1, value);
	insn->source_type = from;
	append_insn(ep, insn);
	return insn->target;
}

// The container with the field's bits replaced: the old word and-ed with
// the constant that keeps every other bit, or-ed with the new bits.
pseudo_t merge_field(entrypoint *ep, pseudo_t old, pseudo_t bits, symbol *container, int n, int w, unsigned f)
{
	uint64_t field_mask = ~(~uint64_t(0) << w) << f;
	uint64_t top = uint64_t(1) << (n - 1);
	uint64_t keep = (top | (top - 1)) & ~field_mask;
	pseudo_t kept = emit_binary(ep, container, OP_AND, old, intern_constant_pseudo(int64_t(keep)));
	return emit_binary(ep, container, OP_OR, kept, bits);
}

// A container wider than 64 bits (a packed field that spills into a ninth
// byte, a field of a 128-bit type) has no mask that fits a constant; the
// bits below and above the field are kept by shifts and a small mask.
pseudo_t merge_wide_field(entrypoint *ep, pseudo_t old, pseudo_t bits, symbol *container, int n, int w, unsigned f)
{
	pseudo_t kept = nullptr;
	if (f) {
		uint64_t low_mask = (uint64_t(1) << f) - 1;
		kept = emit_binary(ep, container, OP_AND, old, intern_constant_pseudo(int64_t(low_mask)));
	}
	int end = int(f) + w;
	if (end < n) {
		pseudo_t shift = intern_constant_pseudo(end);
		pseudo_t high = emit_binary(ep, container, OP_LSR, old, shift);
		high = emit_binary(ep, container, OP_SHL, high, shift);
		kept = kept ? emit_binary(ep, container, OP_OR, kept, high) : high;
	}
	return kept ? emit_binary(ep, container, OP_OR, kept, bits) : bits;
}

// The word that a store into a bit-field writes.
pseudo_t merged_word(entrypoint *ep, pseudo_t value, access_info *access, symbol *container)
{
	symbol *type = access->type;
	int w = type->bit_size, n = container->bit_size;
	unsigned f = bit_offset_of(type);
	// A field of unknown width, or one that leaves its container, has no
	// bits to merge; the value is stored as it is.
	if (w <= 0 || n <= 0 || int64_t(f) + w > n)
		return value;
	pseudo_t old = emit_load(ep, access, container);
	pseudo_t bits = emit_zext(ep, value, type, container);
	if (f)
		bits = emit_binary(ep, container, OP_SHL, bits, intern_constant_pseudo(f));
	if (n > 64)
		return merge_wide_field(ep, old, bits, container, n, w, f);
	return merge_field(ep, old, bits, container, n, w, f);
}

// A constant displacement written as the right operand of an addition.
bool is_constant_displacement(const expression *expr)
{
	return expr->type == EXPR_BINARY && expr->op == '+' && expr->right && expr->right->type == EXPR_INTEGER;
}

} // namespace

void compute_access_address(entrypoint *ep, expression *expr, access_info *access)
{
	while (expr && is_constant_displacement(expr)) {
		expression *displacement = expr->right;
		access->offset += value_in_type(displacement->ctype, displacement->value);
		expr = expr->left;
	}
	if (expr && expr->type == EXPR_SYMBOL_REF) {
		linearize_declared_symbol(ep, expr->symbol);
		access->access_address = symbol_pseudo(ep, expr->symbol);
		return;
	}
	access->access_address = linearize_expr_node(ep, expr);
}

pseudo_t emit_load_access(entrypoint *ep, access_info *access)
{
	if (!ep->active_block)
		return void_pseudo;
	symbol *load_type = choose_load_type(access);
	pseudo_t value = emit_load(ep, access, load_type);
	symbol *type = access->type;
	if (!type || type->bit_size == size_of(load_type))
		return value;
	unsigned f = bit_offset_of(type);
	if (f)
		value = emit_binary(ep, load_type, OP_LSR, value, intern_constant_pseudo(f));
	return emit_conversion(ep, value, load_type, type);
}

pseudo_t emit_store_access(entrypoint *ep, pseudo_t value, access_info *access)
{
	if (!ep->active_block)
		return value;
	symbol *load_type = choose_load_type(access);
	pseudo_t stored = value;
	if (access->type && load_type && size_of(load_type) != access->type->bit_size)
		stored = merged_word(ep, value, access, load_type);
	instruction *store = make_insn(OP_STORE, load_type);
	add_operand_use(store, &store->target, stored);
	add_operand_use(store, &store->mem_address, access->access_address);
	store->offset = access->offset;
	store->is_volatile = volatile_bit(access->type);
	append_insn(ep, store);
	return value;
}
