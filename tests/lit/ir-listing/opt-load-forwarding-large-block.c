// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Memory-operation simplification in blocks of many accesses, which it
// looks up in an index rather than walking the block from each access: the
// same forwarding, the same barriers and the same removals as in a short
// block. Each function here has one block of more than forty accesses.

void f(void);
int G[40];

#define FOUR(a, i, v) a[i] = v; a[i + 1] = v; a[i + 2] = v; a[i + 3] = v;
#define FORTY(a, v) FOUR(a, 0, v) FOUR(a, 4, v) FOUR(a, 8, v) FOUR(a, 12, v) FOUR(a, 16, v) \
	FOUR(a, 20, v) FOUR(a, 24, v) FOUR(a, 28, v) FOUR(a, 32, v) FOUR(a, 36, v)

// A local array written forty times and read twice after a call: the call
// cannot reach it, both loads take the stored value, and no store is left.
int local_array(int x)
{
	int a[40];
	FORTY(a, x)
	f();
	return a[0] + a[39];
}
// CHECK-LABEL: local_array:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: call        f
// CHECK-NEXT: add.32      %r43 <- %arg1, %arg1
// CHECK-NEXT: ret.32      %r43

// Forty stores through p, then a load of p[0] takes the stored value past
// the thirty-nine other places; a store through q may change p[1], whose
// load stays.
int through_pointer(int *p, int *q, int x)
{
	FORTY(p, x)
	int first = p[0];
	*q = 0;
	return first + p[1];
}
// CHECK-LABEL: through_pointer:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg3 -> 0[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 4[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 8[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 12[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 16[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 20[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 24[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 28[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 32[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 36[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 40[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 44[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 48[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 52[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 56[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 60[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 64[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 68[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 72[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 76[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 80[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 84[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 88[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 92[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 96[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 100[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 104[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 108[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 112[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 116[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 120[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 124[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 128[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 132[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 136[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 140[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 144[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 148[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 152[%arg1]
// CHECK-NEXT: store.32    %arg3 -> 156[%arg1]
// CHECK-NEXT: store.32    $0 -> 0[%arg2]
// CHECK-NEXT: load.32     %r130 <- 4[%arg1]
// CHECK-NEXT: add.32      %r131 <- %r130, %arg3
// CHECK-NEXT: ret.32      %r131

// A global array written forty times, then a call that may read it: every
// store stays, and the load after the call too.
int global_across_call(void)
{
	FORTY(G, 1)
	f();
	return G[0];
}
// CHECK-LABEL: global_across_call:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    $1 -> 0[G]
// CHECK-NEXT: store.32    $1 -> 4[G]
// CHECK-NEXT: store.32    $1 -> 8[G]
// CHECK-NEXT: store.32    $1 -> 12[G]
// CHECK-NEXT: store.32    $1 -> 16[G]
// CHECK-NEXT: store.32    $1 -> 20[G]
// CHECK-NEXT: store.32    $1 -> 24[G]
// CHECK-NEXT: store.32    $1 -> 28[G]
// CHECK-NEXT: store.32    $1 -> 32[G]
// CHECK-NEXT: store.32    $1 -> 36[G]
// CHECK-NEXT: store.32    $1 -> 40[G]
// CHECK-NEXT: store.32    $1 -> 44[G]
// CHECK-NEXT: store.32    $1 -> 48[G]
// CHECK-NEXT: store.32    $1 -> 52[G]
// CHECK-NEXT: store.32    $1 -> 56[G]
// CHECK-NEXT: store.32    $1 -> 60[G]
// CHECK-NEXT: store.32    $1 -> 64[G]
// CHECK-NEXT: store.32    $1 -> 68[G]
// CHECK-NEXT: store.32    $1 -> 72[G]
// CHECK-NEXT: store.32    $1 -> 76[G]
// CHECK-NEXT: store.32    $1 -> 80[G]
// CHECK-NEXT: store.32    $1 -> 84[G]
// CHECK-NEXT: store.32    $1 -> 88[G]
// CHECK-NEXT: store.32    $1 -> 92[G]
// CHECK-NEXT: store.32    $1 -> 96[G]
// CHECK-NEXT: store.32    $1 -> 100[G]
// CHECK-NEXT: store.32    $1 -> 104[G]
// CHECK-NEXT: store.32    $1 -> 108[G]
// CHECK-NEXT: store.32    $1 -> 112[G]
// CHECK-NEXT: store.32    $1 -> 116[G]
// CHECK-NEXT: store.32    $1 -> 120[G]
// CHECK-NEXT: store.32    $1 -> 124[G]
// CHECK-NEXT: store.32    $1 -> 128[G]
// CHECK-NEXT: store.32    $1 -> 132[G]
// CHECK-NEXT: store.32    $1 -> 136[G]
// CHECK-NEXT: store.32    $1 -> 140[G]
// CHECK-NEXT: store.32    $1 -> 144[G]
// CHECK-NEXT: store.32    $1 -> 148[G]
// CHECK-NEXT: store.32    $1 -> 152[G]
// CHECK-NEXT: store.32    $1 -> 156[G]
// CHECK-NEXT: call        f
// CHECK-NEXT: load.32     %r133 <- 0[G]
// CHECK-NEXT: ret.32      %r133

// p[0] is written again forty stores later with nothing reading it in
// between: the first store goes; so does the first of p[39].
void overwritten(int *p, int x)
{
	p[0] = 1;
	FORTY(p, x)
	p[39] = 2;
}
// CHECK-LABEL: overwritten:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg2 -> 0[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 4[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 8[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 12[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 16[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 20[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 24[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 28[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 32[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 36[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 40[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 44[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 48[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 52[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 56[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 60[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 64[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 68[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 72[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 76[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 80[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 84[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 88[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 92[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 96[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 100[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 104[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 108[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 112[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 116[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 120[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 124[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 128[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 132[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 136[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 140[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 144[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 148[%arg1]
// CHECK-NEXT: store.32    %arg2 -> 152[%arg1]
// CHECK-NEXT: store.32    $2 -> 156[%arg1]
// CHECK-NEXT: ret
