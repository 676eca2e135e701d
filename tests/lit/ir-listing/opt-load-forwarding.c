// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Memory-operation simplification: a load takes the value stored or loaded
// before it, in its block or, through phis, on every path into it; stores
// that a later store overwrites, or that nothing can read, go. Nothing is
// forwarded or removed across what may touch the place: a call or an asm
// for memory others can reach, a volatile access, an access of another
// kind. A constant address is memory others can reach.

int g, h;
volatile int v;
void f(void);

// The element stored is the element read; the array is read nowhere else,
// so the store goes too.
int stored_then_read(void) { int a[2]; a[0] = 5; return a[0]; }
// CHECK-LABEL: stored_then_read:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $5

// The call may change a global: the load stays, and so does the store.
int global_across_call(void) { g = 1; f(); return g; }
// CHECK-LABEL: global_across_call:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    $1 -> 0[g]
// CHECK-NEXT: call        f
// CHECK-NEXT: load.32     %r3 <- 0[g]
// CHECK-NEXT: ret.32      %r3

// No call can reach a local whose address is never taken.
int local_across_call(void) { int a[2]; a[1] = 7; f(); return a[1]; }
// CHECK-LABEL: local_across_call:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: call        f
// CHECK-NEXT: ret.32      $7

// A different value on each way in: the load becomes a phi of the three,
// fed by each case.
int three_ways(int c)
{
	int a[2];
	switch (c) {
	case 1: a[0] = 1; break;
	case 2: a[0] = 2; break;
	default: a[0] = 3;
	}
	return a[0];
}
// CHECK-LABEL: three_ways:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: switch.32   %arg1, 1 -> .L8, 2 -> .L9, default -> .L10
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: phisrc.32   %phi5 <- $1
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: phisrc.32   %phi6 <- $2
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L10:
// CHECK-NEXT: phisrc.32   %phi7 <- $3
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: phi.32      %r8 <- %phi5, %phi6, %phi7
// CHECK-NEXT: ret.32      %r8

// Two ways in: the phi of the two values becomes a select; the call stays
// on its way.
int two_ways(int c) { int a[2]; if (c) { a[0] = 1; f(); } else a[0] = 2; return a[0]; }
// CHECK-LABEL: two_ways:
// CHECK-NEXT: .L12:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: select.32   %r12 <- %arg1, $1, $2
// CHECK-NEXT: cbr         %arg1, .L13, .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L13:
// CHECK-NEXT: call        f
// CHECK-NEXT: br          .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L15:
// CHECK-NEXT: ret.32      %r12

// An element of a local array that no path writes reads 0.
int never_written(int i) { int a[4]; a[1] = i; return a[2]; }
// CHECK-LABEL: never_written:
// CHECK-NEXT: .L17:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $0

// The first store is overwritten before anything reads it.
void overwritten(void) { g = 1; g = 2; }
// CHECK-LABEL: overwritten:
// CHECK-NEXT: .L19:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    $2 -> 0[g]
// CHECK-NEXT: ret

// A volatile read of the place in between keeps the first store.
void read_between(void) { g = 1; (void)*(volatile int *)&g; g = 2; }
// CHECK-LABEL: read_between:
// CHECK-NEXT: .L21:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    $1 -> 0[g]
// CHECK-NEXT: ptrcast.64  %r18 <- (64) g
// CHECK-NEXT: load.32     %r19 <- 0[%r18]
// CHECK-NEXT: store.32    $2 -> 0[g]
// CHECK-NEXT: ret

// Storing the value the place already holds: the second store goes.
void same_value_twice(void) { g = 4; h = 1; g = 4; }
// CHECK-LABEL: same_value_twice:
// CHECK-NEXT: .L23:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    $4 -> 0[g]
// CHECK-NEXT: store.32    $1 -> 0[h]
// CHECK-NEXT: ret

// Storing back what was just loaded changes nothing.
void store_back(void) { int t = g; g = t; }
// CHECK-LABEL: store_back:
// CHECK-NEXT: .L25:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret

// Volatile loads are neither forwarded nor merged nor removed.
int volatile_reads(void) { v = 1; (void)v; return v + v; }
// CHECK-LABEL: volatile_reads:
// CHECK-NEXT: .L27:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    $1 -> 0[v]
// CHECK-NEXT: load.32     %r22 <- 0[v]
// CHECK-NEXT: load.32     %r23 <- 0[v]
// CHECK-NEXT: load.32     %r24 <- 0[v]
// CHECK-NEXT: add.32      %r25 <- %r23, %r24
// CHECK-NEXT: ret.32      %r25

// A constant address is nobody's local: a load through it is no 0, and no
// store is forwarded across a call.
int constant_address(void) { return *(int *)4096; }
// CHECK-LABEL: constant_address:
// CHECK-NEXT: .L29:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r27 <- 0[$0x1000]
// CHECK-NEXT: ret.32      %r27
int constant_address_call(void) { *(int *)4096 = 3; f(); return *(int *)4096; }
// CHECK-LABEL: constant_address_call:
// CHECK-NEXT: .L31:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    $3 -> 0[$0x1000]
// CHECK-NEXT: call        f
// CHECK-NEXT: load.32     %r29 <- 0[$0x1000]
// CHECK-NEXT: ret.32      %r29

// An asm that reads memory may read the store to x, whose address it gets.
void asm_reads(void) { int x; x = 5; asm volatile("" : : "r"(&x) : "memory"); }
// CHECK-LABEL: asm_reads:
// CHECK-NEXT: .L33:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    $5 -> 0[x]
// CHECK-NEXT: asm         ""
// CHECK-NEXT: in: "r" (x)
// CHECK-NEXT: ret

// A volatile member is written although the variable is read nowhere; the
// other member's store goes.
void volatile_member(void) { struct { volatile int a; int b; } s; s.a = 1; s.b = 2; }
// CHECK-LABEL: volatile_member:
// CHECK-NEXT: .L35:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    $1 -> 0[s]
// CHECK-NEXT: ret

// Stored as an int, loaded as a float: the bits are no float value, so
// the load stays, and with it the store.
float punned(void) { union { int i; float f; } u; u.i = 0x3f800000; return u.f; }
// CHECK-LABEL: punned:
// CHECK-NEXT: .L37:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    $0x3f800000 -> 0[u]
// CHECK-NEXT: load.32     %r32 <- 0[u]
// CHECK-NEXT: ret.32      %r32

// The same when the ints are stored on the ways in: no phi of ints for a
// float load.
float punned_paths(int c) { union { int i; float f; } u; if (c) u.i = 0x3f800000; else u.i = 0x40000000; return u.f; }
// CHECK-LABEL: punned_paths:
// CHECK-NEXT: .L39:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L40, .L41
// CHECK-EMPTY:
// CHECK-NEXT: .L40:
// CHECK-NEXT: store.32    $0x3f800000 -> 0[u]
// CHECK-NEXT: br          .L42
// CHECK-EMPTY:
// CHECK-NEXT: .L41:
// CHECK-NEXT: store.32    $0x40000000 -> 0[u]
// CHECK-NEXT: br          .L42
// CHECK-EMPTY:
// CHECK-NEXT: .L42:
// CHECK-NEXT: load.32     %r36 <- 0[u]
// CHECK-NEXT: ret.32      %r36
