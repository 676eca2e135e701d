// The key set of the liveness and flow checks against std::set: keys that
// share a home slot, erasing from the middle of a probe run, the key 0,
// growth, and emptying for the next function; the key index against
// std::map likewise. Keys that pair a block number with a pseudo's number
// spread over the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>

#include "ir/key_set.h"

namespace {

TEST(KeySetTest, AgreesWithAnOrderedSet)
{
	std::mt19937_64 random(7);
	key_set set;
	std::set<uint64_t> expected;
	// Few distinct keys, so that inserts meet keys already there and erases
	// hit; in odd rounds keys that differ only in their upper half.
	auto next_key = [&random](int round) -> uint64_t {
		uint64_t small = random() % 300;
		return round % 2 ? small : small << 40;
	};
	for (int round = 0; round < 6; round++) {
		for (int i = 0; i < 20000; i++) {
			uint64_t key = next_key(round);
			switch (random() % 3) {
			case 0:
			case 1:
				ASSERT_EQ(set.insert(key), expected.insert(key).second) << key;
				break;
			default:
				set.erase(key);
				expected.erase(key);
				break;
			}
			uint64_t probe = next_key(round);
			ASSERT_EQ(set.contains(probe), expected.count(probe) != 0) << probe;
		}
		for (uint64_t key : expected)
			ASSERT_TRUE(set.contains(key)) << key;
		set.clear();
		expected.clear();
		for (uint64_t key = 0; key < 300; key++)
			ASSERT_FALSE(set.contains(key) || set.contains(key << 40)) << key;
	}
}

TEST(KeyIndexTest, AgreesWithAnOrderedMap)
{
	std::mt19937_64 random(11);
	key_index index;
	std::map<uint64_t, uint32_t> expected;
	for (int round = 0; round < 6; round++) {
		// Rounds of different sizes, so that the table grows in some and
		// is emptied after a larger one in others.
		int keys = round % 2 ? 5000 : 200;
		for (int i = 0; i < 4 * keys; i++) {
			uint64_t key = 1 + random() % uint64_t(keys);
			if (round >= 4)
				key <<= 40;   // keys that differ only in their upper half
			if (random() % 2) {
				uint32_t value = uint32_t(random());
				index.insert(key, value);
				expected[key] = value;
			}
			uint32_t *found = index.lookup(key);
			auto it = expected.find(key);
			ASSERT_EQ(found != nullptr, it != expected.end()) << key;
			if (found) {
				ASSERT_EQ(*found, it->second) << key;
			}
		}
		for (auto [key, value] : expected) {
			ASSERT_NE(index.lookup(key), nullptr) << key;
			ASSERT_EQ(*index.lookup(key), value) << key;
		}
		index.clear();
		for (auto [key, value] : expected)
			ASSERT_EQ(index.lookup(key), nullptr) << key;
		expected.clear();
	}
}

// Liveness keys are (block number << 32 | pseudo number): one pseudo used
// in thousands of blocks gives keys equal in their lower half. Their first
// slots must not crowd into a fraction of the table, where linear probing
// would walk runs as long as the function.
TEST(KeySetTest, KeysEqualInTheirLowerHalfSpreadOut)
{
	key_set set;
	key_index index;
	constexpr uint64_t BLOCKS = 8000;
	for (uint64_t block = 1; block <= BLOCKS; block++)
		for (uint64_t pseudo : { 1, 2, 3 }) {
			set.insert(block << 32 | pseudo);
			index.insert(block << 32 | pseudo, uint32_t(block));
		}
	size_t mask = set.table.size() - 1, longest = 0;
	for (uint64_t block = 1; block <= BLOCKS; block++)
		for (uint64_t pseudo : { 1, 2, 3 }) {
			uint64_t key = block << 32 | pseudo;
			longest = std::max(longest, (set.find(key) - set.home(key)) & mask);
			ASSERT_EQ(index.slots[index.find(key)].key, key);
			longest = std::max(longest, (index.find(key) - index.home(key)) & (index.slots.size() - 1));
		}
	EXPECT_LT(longest, 16u);
}

} // namespace
