/*
 * Checks the arena allocator: records are carved in order from 32768-byte chunks whose first 16
 * bytes are the chunk header, rounded up to the allocator's alignment, zero-filled, and counted in
 * allocations, useful_bytes and total_bytes. Freed records go onto a free list that later
 * allocations take from first, while drop_all_allocations, protect_allocations and the mark and
 * return pair decide which chunks live on. Most tests build a private allocator and drop it at the
 * end; others check the shared instances, the chunk mapping layer, the text helpers and long
 * double parsing.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "test_support.h"

namespace {

// A private allocator per test, so counters start from zero.
allocator make_allocator(uint32_t alignment)
{
	// Only the name, alignment and chunk size are set; every other field starts null or zero.
	return allocator{ "test", nullptr, alignment, CHUNK_SIZE, nullptr, 0, 0, 0 };
}

// True when all n bytes at p are zero; used to check that handed-out memory is cleared.
bool all_zero(const void *p, size_t n)
{
	const unsigned char *b = static_cast<const unsigned char *>(p);
	for (size_t i = 0; i < n; i++)
		if (b[i])
			return false;
	return true;
}

TEST(Allocator, FirstAllocationMapsOneChunk)
{
	allocator a = make_allocator(8);
	void *p = allocate(&a, 20);
	EXPECT_EQ(a.allocations, 1u);
	// Even a 20-byte record maps a whole chunk, so total_bytes jumps to 32768 at once.
	EXPECT_EQ(a.total_bytes, 32768u);
	EXPECT_EQ(a.useful_bytes, 20u);
	EXPECT_TRUE(all_zero(p, 20));
	drop_all_allocations(&a);
}

TEST(Allocator, RecordsFollowEachOtherRoundedToAlignment)
{
	struct row {
		uint32_t alignment;
		size_t size;
		size_t step;
	} rows[] = { { 1, 3, 3 }, { 4, 5, 8 }, { 8, 9, 16 }, { 16, 20, 32 }, { 16, 16, 16 } };
	for (const row &r : rows) {
		allocator a = make_allocator(r.alignment);
		char *first = static_cast<char *>(allocate(&a, r.size));
		char *second = static_cast<char *>(allocate(&a, r.size));
		EXPECT_EQ(reinterpret_cast<uintptr_t>(first) % r.alignment, 0u) << r.alignment;
		EXPECT_EQ(size_t(second - first), r.step) << r.alignment << " " << r.size;
		// Counters record the requested sizes, not the rounded steps.
		EXPECT_EQ(a.useful_bytes, 2 * r.size);
		drop_all_allocations(&a);
	}
}

TEST(Allocator, InstanceAlignments)
{
	struct row {
		allocator *a;
		const char *name;
		uint32_t alignment;
	} rows[] = {
		{ &ptr_list_allocator, "ptr list", 8 }, { &ident_allocator, "identifiers", 8 },
		{ &token_allocator, "tokens", 8 },      { &context_allocator, "contexts", 8 },
		{ &symbol_allocator, "symbols", 8 },    { &string_allocator, "strings", 4 },
		{ &scope_allocator, "scopes", 8 },      { &bytes_allocator, "bytes", 1 },
	};
	for (const row &r : rows) {
		EXPECT_STREQ(r.a->name, r.name);
		EXPECT_EQ(r.a->alignment, r.alignment) << r.name;
		// Every shared instance uses 32768-byte chunks; only the alignment differs.
		EXPECT_EQ(r.a->chunk_size, 32768u) << r.name;
	}
}

TEST(Allocator, NewChunkWhenNewestIsTooFullEvenIfOlderHasRoom)
{
	allocator a = make_allocator(8);
	void *small = allocate(&a, 8);
	(void)small;
	// 8 + 32744 = 32752, which is the 32768-byte chunk minus its 16-byte header.
	allocate(&a, 32768 - 16 - 8);   // fills the first chunk exactly
	EXPECT_EQ(a.total_bytes, 32768u);
	// 32752 - 32688 leaves 64 bytes in the second chunk.
	allocate(&a, 32768 - 16 - 64);  // second chunk, 64 bytes left in it
	EXPECT_EQ(a.total_bytes, 2 * 32768u);
	// 128 exceeds the 64 bytes left in the newest chunk, so a third chunk is mapped.
	allocate(&a, 128);               // does not fit the newest: a third chunk
	EXPECT_EQ(a.total_bytes, 3 * 32768u);
	EXPECT_EQ(a.allocations, 4u);
	drop_all_allocations(&a);
}

TEST(Allocator, FreeListReuseIsZeroFilledAndUncounted)
{
	allocator a = make_allocator(8);
	char *p = static_cast<char *>(allocate(&a, 64));
	memset(p, 0xab, 64);
	free_one_entry(&a, p);
	uint32_t count = a.allocations;
	uint64_t useful = a.useful_bytes, total = a.total_bytes;
	// The freed record is handed back before any new carving happens.
	char *q = static_cast<char *>(allocate(&a, 64));
	EXPECT_EQ(q, p);
	EXPECT_TRUE(all_zero(q, 64));
	// Reuse from the free list changes none of the counters.
	EXPECT_EQ(a.allocations, count);
	EXPECT_EQ(a.useful_bytes, useful);
	EXPECT_EQ(a.total_bytes, total);
	drop_all_allocations(&a);
}

TEST(Allocator, FreeListIsLastInFirstOut)
{
	allocator a = make_allocator(8);
	void *p = allocate(&a, 16), *q = allocate(&a, 16);
	free_one_entry(&a, p);
	free_one_entry(&a, q);
	// q was freed last, so it comes back first.
	EXPECT_EQ(allocate(&a, 16), q);
	EXPECT_EQ(allocate(&a, 16), p);
	drop_all_allocations(&a);
}

TEST(Allocator, DropResetsEverything)
{
	allocator a = make_allocator(8);
	void *p = allocate(&a, 16);
	allocate(&a, 16);
	free_one_entry(&a, p);
	drop_all_allocations(&a);
	EXPECT_EQ(a.blobs, nullptr);
	EXPECT_EQ(a.free_list, nullptr);
	EXPECT_EQ(a.allocations, 0u);
	EXPECT_EQ(a.total_bytes, 0u);
	EXPECT_EQ(a.useful_bytes, 0u);
	// After a drop, the next allocation maps a chunk again from zero.
	allocate(&a, 16);
	EXPECT_EQ(a.total_bytes, 32768u);
	EXPECT_NE(a.blobs, nullptr);
	drop_all_allocations(&a);
}

TEST(Allocator, ProtectedRecordsSurviveALaterDrop)
{
	allocator a = make_allocator(8);
	char *kept = static_cast<char *>(allocate(&a, 32));
	strcpy(kept, "still here");
	alloc_blob *old = a.blobs;
	// Protection keeps the counters and the current record, but the next allocation starts a new
	// chunk instead of carving the old one.
	protect_allocations(&a);
	EXPECT_EQ(a.allocations, 1u);
	EXPECT_EQ(a.total_bytes, 32768u);
	char *fresh = static_cast<char *>(allocate(&a, 32));
	EXPECT_NE(a.blobs, old);
	EXPECT_EQ(a.total_bytes, 2 * 32768u);
	(void)fresh;
	drop_all_allocations(&a);
	// The protected chunk was not released by the drop.
	EXPECT_STREQ(kept, "still here");
}

TEST(Allocator, ReturnToMarkUndoesEverythingSinceTheMark)
{
	allocator a = make_allocator(8);
	char *kept = static_cast<char *>(allocate(&a, 32));
	strcpy(kept, "at the mark");
	void *given_back = allocate(&a, 32);
	free_one_entry(&a, given_back);
	alloc_blob *marked_chunk = a.blobs;
	allocator_mark mark;
	// The mark keeps a copy of the current chunks and their contents, then clears the chain and
	// the free list while the counters stay.
	mark_allocations(&a, &mark);
	EXPECT_EQ(a.blobs, nullptr);
	EXPECT_EQ(a.free_list, nullptr);   // records given back before are not reused
	EXPECT_EQ(a.allocations, 2u);

	strcpy(kept, "changed");
	char *later = static_cast<char *>(allocate(&a, 32));
	// The record freed before the mark is not handed out again.
	EXPECT_NE(later, given_back);
	strcpy(later, "later");
	// 2001 records of 32 bytes need 64032 bytes, two new chunks of 32752 usable bytes each, so
	// three with the marked one.
	for (int i = 0; i < 2000; i++)
		allocate(&a, 32);
	EXPECT_EQ(a.total_bytes, 3 * 32768u);

	// Returning releases every chunk made since the mark, restores the marked bytes and resets the
	// counters to their values at the mark.
	return_to_mark(&a, &mark);
	EXPECT_STREQ(kept, "at the mark");
	EXPECT_EQ(a.blobs, nullptr);
	EXPECT_EQ(a.allocations, 2u);
	EXPECT_EQ(a.total_bytes, 32768u);
	EXPECT_EQ(a.useful_bytes, 64u);

	// The marked chunk is never carved again; a second return still finds
	// the records as marked.
	char *after = static_cast<char *>(allocate(&a, 32));
	// The header sits just before the first record of a chunk, so this checks that the new record
	// is in a freshly mapped chunk.
	EXPECT_NE(reinterpret_cast<alloc_blob *>(after) - 1, marked_chunk);
	EXPECT_TRUE(all_zero(after, 32));
	strcpy(kept, "again");
	return_to_mark(&a, &mark);
	EXPECT_STREQ(kept, "at the mark");
	// The mark's saved buffers belong to the caller, who frees them after the last return.
	free(mark.chunks);
	free(mark.bytes);
}

TEST(Allocator, ChunksGivenBackComeBackZeroFilled)
{
	char *chunk = static_cast<char *>(map_chunk(32768));
	ASSERT_NE(chunk, nullptr);
	memset(chunk, 0x5a, 32768);
	unmap_chunk(chunk, 32768);
	char *again = static_cast<char *>(map_chunk(32768));
	// Unmapping and mapping again returns the same zeroed chunk.
	EXPECT_EQ(again, chunk);
	EXPECT_TRUE(all_zero(again, 32768));
	unmap_chunk(again, 32768);
}

TEST(Allocator, LargestRecordFitsAndOneMoreByteIsTooBig)
{
	allocator a = make_allocator(8);
	allocate(&a, 32768 - 16);
	EXPECT_EQ(a.total_bytes, 32768u);
	drop_all_allocations(&a);
	// 32752 bytes is the most a chunk can hold; one byte more ends the run with status 1.
	EXPECT_EXIT(allocate(&a, 32768 - 16 + 1), testing::ExitedWithCode(1), "^alloc too big\n$");
}

TEST(Allocator, ChunkSizeChecks)
{
	// Only whole 32768-byte chunks may be mapped.
	EXPECT_EXIT(map_chunk(100), testing::ExitedWithCode(1),
	            "^internal error: bad allocation size \\(100 bytes\\)\n$");
	void *chunk = map_chunk(32768);
	ASSERT_NE(chunk, nullptr);
	// Unmapping with the wrong size or from an address inside a chunk both end the run.
	EXPECT_EXIT(unmap_chunk(chunk, 4096), testing::ExitedWithCode(1),
	            "internal error: bad blob free \\(4096 bytes at 0x[0-9a-f]+\\)");
	EXPECT_EXIT(unmap_chunk(static_cast<char *>(chunk) + 512, 32768), testing::ExitedWithCode(1),
	            "internal error: bad blob free \\(32768 bytes at");
	unmap_chunk(chunk, 32768);
}

// A dropped allocator's chunks serve later allocations (except under
// AddressSanitizer), and come back as zero-filled as fresh ones, however
// much of each was written.
TEST(Allocator, DroppedChunksComeBackZeroFilled)
{
	struct row {
		size_t record;
		int count;
	} rows[] = { { 40, 10 }, { 4096, 20 }, { 32768 - 16, 3 } };
	for (const row &r : rows) {
		allocator a = make_allocator(8);
		for (int i = 0; i < r.count; i++)
			memset(allocate(&a, r.record), 0xab, r.record);
		// For example, 20 records of 4096 bytes fit seven to a chunk (28672 of 32752 bytes),
		// giving three chunks.
		int chunks = int(a.total_bytes / CHUNK_SIZE);
		std::vector<char *> old;
		for (alloc_blob *blob = a.blobs; blob; blob = blob->next)
			old.push_back(reinterpret_cast<char *>(blob));
		drop_all_allocations(&a);

		allocator b = make_allocator(8);
		for (int i = 0; i < chunks; i++) {
			// Each whole-chunk record fills one chunk; its header lies 16 bytes before it.
			char *whole = static_cast<char *>(allocate(&b, 32768 - 16));
			EXPECT_TRUE(all_zero(whole, 32768 - 16)) << r.record;
			if (chunks_are_reused) {
				EXPECT_NE(std::find(old.begin(), old.end(), whole - 16), old.end()) << r.record;
			}
		}
		drop_all_allocations(&b);
	}
}

TEST(Allocator, UnmappedChunkComesBackZeroFilled)
{
	char *chunk = static_cast<char *>(map_chunk(32768));
	ASSERT_NE(chunk, nullptr);
	memset(chunk, 0xcd, 32768);
	unmap_chunk(chunk, 32768);
	char *again = static_cast<char *>(map_chunk(32768));
	ASSERT_NE(again, nullptr);
	EXPECT_TRUE(all_zero(again, 32768));
	if (chunks_are_reused) {
		EXPECT_EQ(again, chunk);
	}
	unmap_chunk(again, 32768);
}

TEST(Allocator, StatsAndReport)
{
	allocator a = make_allocator(8);
	allocate(&a, 10);
	allocate(&a, 30);
	allocator_stats s;
	get_allocator_stats(&a, &s);
	EXPECT_STREQ(s.name, "test");
	EXPECT_EQ(s.allocations, 2);
	EXPECT_EQ(s.total_bytes, 32768u);
	EXPECT_EQ(s.useful_bytes, 40u);

	testing::internal::CaptureStderr();
	show_allocations(&a);
	EXPECT_EQ(testing::internal::GetCapturedStderr(),
	          "test: 2 allocations, 40 bytes (32768 total bytes,   0.12% usage,  20.00 average size)\n");
	drop_all_allocations(&a);

	testing::internal::CaptureStderr();
	show_allocations(&a);
	// An empty allocator reports zero percentages and averages.
	EXPECT_EQ(testing::internal::GetCapturedStderr(),
	          "test: 0 allocations, 0 bytes (0 total bytes,   0.00% usage,   0.00 average size)\n");
}

TEST(AllocatorText, PrintfMakesAnExactBytesRecord)
{
	uint64_t before = bytes_allocator.useful_bytes;
	char *text = alloc_printf("%s: ", "x");
	EXPECT_STREQ(text, "x: ");
	// "x: " is three characters plus its terminator, four bytes.
	EXPECT_EQ(bytes_allocator.useful_bytes - before, 4u);
	char *next = static_cast<char *>(xmemdup("ab", 2));
	// The bytes allocator has alignment 1, so each record starts right after the previous one.
	EXPECT_EQ(next, text + 4);   // bytes records are packed
	EXPECT_EQ(memcmp(next, "ab", 2), 0);
	char *copy = xstrdup("hello");
	EXPECT_STREQ(copy, "hello");
	// xmemdup copied exactly two bytes with no terminator, so the copy of "hello" starts two bytes
	// on.
	EXPECT_EQ(copy, next + 2);
}

TEST(LongDouble, ConstantsAreBinary128)
{
	char *end;
	long_double tenth = parse_long_double("0.1x", &end);
	EXPECT_STREQ(end, "x");
	// binary128 keeps 113 significant bits: 0.1 differs from its double
	// rounding and from the x87 80-bit rounding.
	EXPECT_TRUE(tenth != long_double(0.1));
	EXPECT_TRUE(tenth != long_double(0.1L));
	char buffer[64];
	format_long_double(buffer, sizeof buffer, "%.36Qg", tenth);
	EXPECT_STREQ(buffer, "0.100000000000000000000000000000000005");
	// 1e4000 is beyond the range of double but within binary128.
	long_double big = parse_long_double("1e4000", &end);
	format_long_double(buffer, sizeof buffer, "%Qg", big);
	EXPECT_STREQ(buffer, "1e+4000");
}

} // namespace
