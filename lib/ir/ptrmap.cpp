// Pointer maps: short chains of seven-pair nodes mapping pointer keys to
// pointer values, looked up by a linear scan. SSA construction keeps one per
// block for the values of the variables it promotes.
#include "ir/ir.h"

DEFINE_ALLOCATOR(ptrmap, "ptrmap", 8);

void __ptrmap_add(ptrmap **mapp, void *key, void *value)
{
	ptrmap *first = *mapp;
	if (!first) {
		first = __alloc_ptrmap(0);
		first->pairs[0] = { key, value };
		first->count = 1;
		*mapp = first;
		return;
	}
	// New nodes go right after the first one, which stays first.
	ptrmap *fill = first->next ? first->next : first;
	if (fill->count == PTRMAP_PAIRS) {
		ptrmap *node = __alloc_ptrmap(0);
		node->next = first->next;
		first->next = node;
		fill = node;
	}
	fill->pairs[fill->count++] = { key, value };
}

void *__ptrmap_lookup(const ptrmap *map, const void *key)
{
	for (; map; map = map->next)
		for (int i = 0; i < map->count; i++)
			if (map->pairs[i].key == key)
				return map->pairs[i].value;
	return nullptr;
}

void __ptrmap_update(ptrmap **mapp, void *key, void *value)
{
	for (ptrmap *map = *mapp; map; map = map->next) {
		for (int i = 0; i < map->count; i++) {
			if (map->pairs[i].key != key)
				continue;
			if (map->pairs[i].value != value)
				map->pairs[i].value = value;
			return;
		}
	}
	__ptrmap_add(mapp, key, value);
}
