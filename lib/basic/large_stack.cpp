// The stack that the programs run on. The walks over syntax trees
// (checking, folding, inlining, linearizing, the printers, the
// cross-reference walker) recurse once per level of a tree, and generated
// code makes trees as tall as its longest chain: a sum of a hundred
// thousand terms, an else-if chain of as many arms. The main thread's stack
// (8 MiB by default) holds a few ten thousand levels; this one holds the
// tallest tree the parser accepts.
#include <pthread.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstring>

#include "basic/basic.h"

namespace {

struct large_stack_call {
	int (*fn)(void *);
	void *arg;
	int result;
};

void *large_stack_body(void *p)
{
	auto *call = static_cast<large_stack_call *>(p);
	call->result = call->fn(call->arg);
	return nullptr;
}

// An inaccessible area below the stack, wider than any frame, so that a
// walk that ran off its end faults at once instead of writing into
// whatever lies below.
constexpr size_t GUARD_BYTES = 64 * 1024;

} // namespace

int run_with_large_stack(int (*fn)(void *), void *arg)
{
	// The pages are reserved, not committed: only what the walks reach is
	// ever backed by memory, so the reservation costs nothing on ordinary
	// input and does not count against the system's commit limit.
	size_t total = LARGE_STACK_BYTES + GUARD_BYTES;
	void *area = mmap(nullptr, total, PROT_READ | PROT_WRITE,
	                  MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
	if (area == MAP_FAILED)
		die("cannot reserve %zu MiB of stack: %s", LARGE_STACK_BYTES >> 20, strerror(errno));
	char *base = static_cast<char *>(area);
	if (mprotect(base, GUARD_BYTES, PROT_NONE) != 0)
		die("cannot protect the stack guard: %s", strerror(errno));

	pthread_attr_t attr;
	pthread_attr_init(&attr);
	pthread_attr_setstack(&attr, base + GUARD_BYTES, LARGE_STACK_BYTES);
	large_stack_call call = { fn, arg, 0 };
	pthread_t thread;
	int err = pthread_create(&thread, &attr, large_stack_body, &call);
	pthread_attr_destroy(&attr);
	if (err != 0)
		die("cannot start the worker thread: %s", strerror(err));
	pthread_join(thread, nullptr);
	munmap(area, total);
	return call.result;
}
