// key_set: a set of 64-bit keys for the passes that ask "seen already?" of
// many blocks or edges, function after function; key_index: a map of such
// keys to small numbers, for the passes that keep a record per block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A key's first slot in a table of 2^(64 - shift) slots: the top bits of
// the key times the golden ratio, which every bit of the key reaches. Keys
// that pair a block number (high half) with a small number (low half)
// differ in both halves' bits, and lower bits of the product would leave
// the high half out of the first slots.
inline size_t key_home(uint64_t key, unsigned shift)
{
	return size_t((key * 0x9e3779b97f4a7c15ull) >> shift);
}

// A set of 64-bit keys, open-addressed with linear probing. It remembers
// the slots it wrote and empties only those: a table grown for the largest
// function is not cleared whole for each small one after it.
struct key_set {
	std::vector<uint64_t> table;   // 0: an empty slot
	std::vector<size_t> written;
	size_t count = 0;
	bool has_zero = false;         // the key 0, which no slot can hold

	unsigned shift = 64;           // 64 - log2 of the table's size

	size_t home(uint64_t key) const { return key_home(key, shift); }
	size_t find(uint64_t key) const
	{
		size_t mask = table.size() - 1;
		size_t i = home(key);
		while (table[i] && table[i] != key)
			i = (i + 1) & mask;
		return i;
	}
	bool contains(uint64_t key) const
	{
		if (!key)
			return has_zero;
		return !table.empty() && table[find(key)] == key;
	}
	// Adds the key; false when it was there already.
	bool insert(uint64_t key)
	{
		if (!key) {
			bool added = !has_zero;
			has_zero = true;
			return added;
		}
		if ((count + 1) * 2 > table.size())
			grow();
		size_t i = find(key);
		if (table[i])
			return false;
		table[i] = key;
		written.push_back(i);
		count++;
		return true;
	}
	// Takes the key out and moves the keys after it in its run back, so that
	// no probe stops short at the hole.
	void erase(uint64_t key)
	{
		if (!key)
			has_zero = false;
		if (!key || table.empty())
			return;
		size_t mask = table.size() - 1;
		size_t hole = find(key);
		if (!table[hole])
			return;
		table[hole] = 0;
		count--;
		for (size_t i = (hole + 1) & mask; table[i]; i = (i + 1) & mask) {
			size_t h = home(table[i]);
			// The key may fill the hole when its home is not between the
			// hole and itself, along the probe.
			if (((i - h) & mask) >= ((i - hole) & mask)) {
				table[hole] = table[i];
				table[i] = 0;
				written.push_back(hole);
				hole = i;
			}
		}
	}
	void clear()
	{
		for (size_t i : written)
			table[i] = 0;
		written.clear();
		count = 0;
		has_zero = false;
	}
	void grow()
	{
		std::vector<uint64_t> keys;
		keys.reserve(count);
		for (size_t i : written)
			if (table[i]) {
				keys.push_back(table[i]);
				table[i] = 0;   // a slot listed twice gives its key once
			}
		table.assign(table.empty() ? 256 : table.size() * 2, 0);
		shift = 64 - unsigned(__builtin_ctzll(table.size()));
		written.clear();
		count = 0;
		for (uint64_t key : keys)
			insert(key);
	}
};

// A map of 64-bit keys other than 0 to 32-bit values, open-addressed with
// linear probing like key_set, and emptied the same way: only the slots
// written since the last clear are cleared. A key and its value share a
// slot, so that a lookup in a table larger than the caches misses once.
struct key_index {
	struct slot {
		uint64_t key;   // 0: an empty slot
		uint32_t value;
	};
	std::vector<slot> slots;
	std::vector<size_t> written;
	size_t count = 0;

	unsigned shift = 64;   // 64 - log2 of the table's size

	size_t home(uint64_t key) const { return key_home(key, shift); }
	size_t find(uint64_t key) const
	{
		size_t mask = slots.size() - 1;
		size_t i = home(key);
		while (slots[i].key && slots[i].key != key)
			i = (i + 1) & mask;
		return i;
	}
	// The key's value, or null; it stays valid until the next insert.
	uint32_t *lookup(uint64_t key)
	{
		if (slots.empty())
			return nullptr;
		slot &at = slots[find(key)];
		return at.key ? &at.value : nullptr;
	}
	// Adds the key with the value, or gives it the value.
	void insert(uint64_t key, uint32_t value)
	{
		if ((count + 1) * 2 > slots.size())
			grow();
		size_t i = find(key);
		if (!slots[i].key) {
			slots[i].key = key;
			written.push_back(i);
			count++;
		}
		slots[i].value = value;
	}
	void clear()
	{
		for (size_t i : written)
			slots[i].key = 0;
		written.clear();
		count = 0;
	}
	void grow()
	{
		std::vector<slot> kept;
		kept.reserve(count);
		for (size_t i : written)
			if (slots[i].key) {
				kept.push_back(slots[i]);
				slots[i].key = 0;   // a slot listed twice gives its pair once
			}
		slots.assign(slots.empty() ? 256 : slots.size() * 2, slot{ 0, 0 });
		shift = 64 - unsigned(__builtin_ctzll(slots.size()));
		written.clear();
		count = 0;
		for (const slot &pair : kept)
			insert(pair.key, pair.value);
	}
};
