// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s 2>&1 | FileCheck --match-full-lines %s
// Accesses at byte offsets whose bit offsets no longer fit in 64 bits are
// still told apart from the accesses near the start of the object: a store
// far away neither hides an earlier store from a later load nor keeps an
// overwritten store alive. (Under the sanitizers the comparison must not
// overflow either.)

long g[2];
char c[2];

long forwarded_past_far_store(void)
{
	g[0] = 1;
	g[0x400000000000000] = 2;
	return g[0];
}
// CHECK-LABEL: forwarded_past_far_store:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    $1 -> 0[g]
// CHECK-NEXT: store.64    $2 -> 2305843009213693952[g]
// CHECK-NEXT: ret.64      $1

long far_store_overwritten(void)
{
	g[0x400000000000000] = 1;
	g[0] = 2;
	g[0x400000000000000] = 3;
	return g[1];
}
// CHECK-LABEL: far_store_overwritten:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    $2 -> 0[g]
// CHECK-NEXT: store.64    $3 -> 2305843009213693952[g]
// CHECK-NEXT: load.64     %r3 <- 8[g]
// CHECK-NEXT: ret.64      %r3

char highest_byte(void)
{
	c[0] = 1;
	c[0x7fffffffffffffff] = 2;
	return c[0];
}
// CHECK-LABEL: highest_byte:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.8     $1 -> 0[c]
// CHECK-NEXT: store.8     $2 -> 9223372036854775807[c]
// CHECK-NEXT: ret.8       $1

// A local read far past its end: no store can reach it.
long local_far_read(void)
{
	long m[2];
	m[0] = 1;
	return m[200000000000000000];
}
// CHECK-LABEL: local_far_read:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.64      $0
// CHECK-NOT: runtime error
