// Typed block allocators: records are carved from 32 KiB chunks of anonymous
// memory by bumping an offset in the newest chunk. No record carries a header.
#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "basic/basic.h"

namespace {

// Chunks are cut from large mappings, and a dropped chunk waits on a spare
// list for the next allocator that needs one: a run maps memory a few times
// and never unmaps it. Mapping and unmapping every chunk on its own costs a
// system call each and page-table work that the kernel serialises across
// the many checkers a build runs at once.
struct spare_chunk {
	spare_chunk *next;
	size_t dirty;   // bytes from the chunk's start that may be nonzero
};
spare_chunk *spare_chunks;
char *piece_next, *piece_end;   // the part of the newest mapping not yet cut
size_t next_piece_size = size_t(1) << 20;
constexpr size_t largest_piece = size_t(16) << 20;

void *map_anonymous(size_t size)
{
	void *p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	return p == MAP_FAILED ? nullptr : p;
}

// A chunk from the spare list, cleared again, or a fresh one from a piece.
void *take_chunk(bool populate)
{
	if (spare_chunk *spare = spare_chunks) {
		spare_chunks = spare->next;
		memset(spare, 0, spare->dirty > sizeof *spare ? spare->dirty : sizeof *spare);
		return spare;
	}
	if (piece_next == piece_end) {
		void *piece = map_anonymous(next_piece_size);
		if (!piece)   // no room for a large piece may still leave room for a chunk
			return map_anonymous(CHUNK_SIZE);
		piece_next = static_cast<char *>(piece);
		piece_end = piece_next + next_piece_size;
		if (next_piece_size < largest_piece)
			next_piece_size *= 2;
	}
	void *chunk = piece_next;
	piece_next += CHUNK_SIZE;
#ifdef MADV_POPULATE_WRITE
	// Taking the pages in with one call costs the kernel far less than a
	// fault for each of them. Kernels without the request fault them in.
	if (populate)
		madvise(chunk, CHUNK_SIZE, MADV_POPULATE_WRITE);
#else
	(void)populate;
#endif
	return chunk;
}

// An allocator that has filled this much will fill its next chunk too, so
// that chunk's pages are taken in at once. A smaller one may leave most of
// its newest chunk unused, and its pages come one fault at a time.
constexpr uint64_t busy_allocator_bytes = 32 * uint64_t(CHUNK_SIZE);

void check_chunk(void *address, size_t size)
{
	if (size != CHUNK_SIZE || (reinterpret_cast<uintptr_t>(address) & 512))
		die("internal error: bad blob free (%lu bytes at %p)", (unsigned long)size, address);
}

// Gives a chunk back; only its first `dirty` bytes may have been written.
void release_chunk(void *chunk, size_t dirty)
{
	if (!chunks_are_reused) {
		// Under the sanitizers a record used after its allocator was
		// dropped must fault, so the chunk goes back to the system.
		munmap(chunk, CHUNK_SIZE);
		return;
	}
	spare_chunk *spare = static_cast<spare_chunk *>(chunk);
	spare->next = spare_chunks;
	spare->dirty = dirty;
	spare_chunks = spare;
}

// A new chunk for the allocator; map_chunk checks the size.
void *new_chunk(const allocator *a)
{
	if (!chunks_are_reused || a->chunk_size != CHUNK_SIZE)
		return map_chunk(a->chunk_size);
	return take_chunk(a->total_bytes >= busy_allocator_bytes);
}

} // namespace

// Every record an allocator hands out is zero-filled: fresh chunks come from
// anonymous mappings or are cleared when reused, records from the free list
// are cleared here.
void *allocate_slow(allocator *a, size_t size)
{
	if (void *record = a->free_list) {
		a->free_list = *static_cast<void **>(record);
		memset(record, 0, size);
		return record;
	}
	a->allocations++;
	a->useful_bytes += size;
	size_t rounded = (size + a->alignment - 1) & ~size_t(a->alignment - 1);

	alloc_blob *blob = a->blobs;
	if (!blob || blob->bytes_left < rounded) {
		void *chunk = new_chunk(a);
		if (!chunk)
			die("out of memory");
		size_t header = (sizeof(alloc_blob) + a->alignment - 1) & ~size_t(a->alignment - 1);
		if (rounded > a->chunk_size - header) {
			release_chunk(chunk, 0);
			die("alloc too big");
		}
		a->total_bytes += a->chunk_size;
		blob = static_cast<alloc_blob *>(chunk);
		blob->next = a->blobs;
		blob->next_offset = uint32_t(header - sizeof(alloc_blob));
		blob->bytes_left = uint32_t(a->chunk_size - header);
		a->blobs = blob;
	}
	char *record = reinterpret_cast<char *>(blob + 1) + blob->next_offset;
	blob->bytes_left -= uint32_t(rounded);
	blob->next_offset += uint32_t(rounded);
	return record;
}

void free_one_entry(allocator *a, void *record)
{
	*static_cast<void **>(record) = a->free_list;
	a->free_list = record;
}

void drop_all_allocations(allocator *a)
{
	alloc_blob *blob = a->blobs;
	while (blob) {
		alloc_blob *next = blob->next;
		check_chunk(blob, a->chunk_size);
		release_chunk(blob, sizeof *blob + blob->next_offset);
		blob = next;
	}
	a->blobs = nullptr;
	a->free_list = nullptr;
	a->allocations = 0;
	a->total_bytes = 0;
	a->useful_bytes = 0;
}

// The chunks stay mapped for the rest of the run; a later drop cannot reach them.
void protect_allocations(allocator *a)
{
	a->blobs = nullptr;
}

void mark_allocations(allocator *a, allocator_mark *mark)
{
	size_t count = 0;
	for (alloc_blob *blob = a->blobs; blob; blob = blob->next)
		count++;
	// Records given back so far may lie in chunks protected before, whose
	// bytes the mark does not copy; they are left unused from now on.
	a->free_list = nullptr;
	mark->saved = *a;
	mark->chunk_count = count;
	mark->chunks = static_cast<alloc_blob **>(malloc(count * sizeof(alloc_blob *) + 1));
	mark->bytes = static_cast<char *>(malloc(count * a->chunk_size + 1));
	if (!mark->chunks || !mark->bytes)
		die("out of memory");
	size_t i = 0;
	for (alloc_blob *blob = a->blobs; blob; blob = blob->next, i++) {
		mark->chunks[i] = blob;
		memcpy(mark->bytes + i * a->chunk_size, blob, a->chunk_size);
	}
	protect_allocations(a);
}

// The marked chunks stay protected: new records go to fresh chunks, so the
// next return finds the marked ones untouched but for changes in place.
void return_to_mark(allocator *a, const allocator_mark *mark)
{
	drop_all_allocations(a);
	for (size_t i = 0; i < mark->chunk_count; i++)
		memcpy(mark->chunks[i], mark->bytes + i * a->chunk_size, a->chunk_size);
	*a = mark->saved;
	a->blobs = nullptr;
}

void show_allocations(allocator *a)
{
	// An allocator that never allocated has no usage to speak of; print zeros
	// rather than dividing by zero.
	double usage = a->total_bytes ? a->useful_bytes * 100.0 / a->total_bytes : 0.0;
	double average = a->allocations ? double(a->useful_bytes) / a->allocations : 0.0;
	fprintf(stderr, "%s: %d allocations, %lu bytes (%lu total bytes, %6.2f%% usage, %6.2f average size)\n",
	        a->name, int(a->allocations), (unsigned long)a->useful_bytes, (unsigned long)a->total_bytes,
	        usage, average);
}

void get_allocator_stats(allocator *a, allocator_stats *out)
{
	out->name = a->name;
	out->allocations = int32_t(a->allocations);
	out->total_bytes = a->total_bytes;
	out->useful_bytes = a->useful_bytes;
}

void *map_chunk(size_t size)
{
	if (size & ~size_t(CHUNK_SIZE))
		die("internal error: bad allocation size (%lu bytes)", (unsigned long)size);
	if (!size)
		return nullptr;   // the system maps nothing empty
	return chunks_are_reused ? take_chunk(false) : map_anonymous(size);
}

void unmap_chunk(void *address, size_t size)
{
	check_chunk(address, size);
	release_chunk(address, size);
}

// The allocator instances of the pointer lists, raw bytes, tokens,
// identifiers, strings, symbols, contexts and scopes; the tree records and
// those of the intermediate representation bring their own.
DEFINE_ALLOCATOR(ptr_list, "ptr list", 8);
DEFINE_ALLOCATOR(ident, "identifiers", 8);
DEFINE_ALLOCATOR(token, "tokens", 8);
DEFINE_ALLOCATOR(context, "contexts", 8);
DEFINE_ALLOCATOR(symbol, "symbols", 8);
DEFINE_ALLOCATOR(string, "strings", 4);
DEFINE_ALLOCATOR(scope, "scopes", 8);
DEFINE_ALLOCATOR(bytes, "bytes", 1);

void *xmemdup(const void *source, size_t length)
{
	void *copy = __alloc_bytes(length);
	memcpy(copy, source, length);
	return copy;
}

char *xstrdup(const char *text)
{
	return static_cast<char *>(xmemdup(text, strlen(text) + 1));
}

char *alloc_vprintf(const char *format, va_list args)
{
	va_list again;
	va_copy(again, args);
	int n = vsnprintf(nullptr, 0, format, args);
	char *text = reinterpret_cast<char *>(__alloc_bytes(size_t(n) + 1));
	vsnprintf(text, size_t(n) + 1, format, again);
	va_end(again);
	return text;
}

char *alloc_printf(const char *format, ...)
{
	va_list args;
	va_start(args, format);
	char *text = alloc_vprintf(format, args);
	va_end(args);
	return text;
}
