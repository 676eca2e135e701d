// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Common-subexpression elimination: of two equal pure computations, one
// stays and serves the users of both, when it dominates the other or when
// the two lie in the two arms below one block, into which it moves. Loads
// and calls are never merged, and two computations of which neither can
// serve the other both stay.

int g, h;
int f(int);

// The same product twice in one block: one multiplication.
int same_block(int a, int b) { g = a * b; return a * b; }
// CHECK-LABEL: same_block:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: mul.32      %r3 <- %arg1, %arg2
// CHECK-NEXT: store.32    %r3 -> 0[g]
// CHECK-NEXT: ret.32      %r3

// a * b and b * a are the same; a - b and b - a are not.
int commutative(int a, int b) { g = a * b; return b * a; }
// CHECK-LABEL: commutative:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: mul.32      %r10 <- %arg1, %arg2
// CHECK-NEXT: store.32    %r10 -> 0[g]
// CHECK-NEXT: ret.32      %r10
int not_commutative(int a, int b) { g = a - b; return b - a; }
// CHECK-LABEL: not_commutative:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: sub.32      %r17 <- %arg1, %arg2
// CHECK-NEXT: store.32    %r17 -> 0[g]
// CHECK-NEXT: sub.32      %r20 <- %arg2, %arg1
// CHECK-NEXT: ret.32      %r20

// The product in both arms of an if moves up before the branch.
void siblings(int c, int a, int b) { if (c) g = a * b; else h = a * b; }
// CHECK-LABEL: siblings:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: mul.32      %r26 <- %arg2, %arg3
// CHECK-NEXT: cbr         %arg1, .L7, .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: store.32    %r26 -> 0[g]
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: store.32    %r26 -> 0[h]
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: ret

// Two ifs in a row: neither product's block dominates the other's, and
// they have different parents: both stay.
void no_dominator(int c, int d, int a, int b) { if (c) g = a * b; if (d) h = a * b; }
// CHECK-LABEL: no_dominator:
// CHECK-NEXT: .L10:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L11, .L12
// CHECK-EMPTY:
// CHECK-NEXT: .L11:
// CHECK-NEXT: mul.32      %r34 <- %arg3, %arg4
// CHECK-NEXT: store.32    %r34 -> 0[g]
// CHECK-NEXT: br          .L12
// CHECK-EMPTY:
// CHECK-NEXT: .L12:
// CHECK-NEXT: cbr         %arg2, .L13, .L14
// CHECK-EMPTY:
// CHECK-NEXT: .L13:
// CHECK-NEXT: mul.32      %r39 <- %arg3, %arg4
// CHECK-NEXT: store.32    %r39 -> 0[h]
// CHECK-NEXT: br          .L14
// CHECK-EMPTY:
// CHECK-NEXT: .L14:
// CHECK-NEXT: ret

// Loads in both arms stay in their arms.
void sibling_loads(int c, int *p) { if (c) g = *p; else h = *p; }
// CHECK-LABEL: sibling_loads:
// CHECK-NEXT: .L15:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L16, .L17
// CHECK-EMPTY:
// CHECK-NEXT: .L16:
// CHECK-NEXT: load.32     %r43 <- 0[%arg2]
// CHECK-NEXT: store.32    %r43 -> 0[g]
// CHECK-NEXT: br          .L18
// CHECK-EMPTY:
// CHECK-NEXT: .L17:
// CHECK-NEXT: load.32     %r45 <- 0[%arg2]
// CHECK-NEXT: store.32    %r45 -> 0[h]
// CHECK-NEXT: br          .L18
// CHECK-EMPTY:
// CHECK-NEXT: .L18:
// CHECK-NEXT: ret

// Two calls with the same argument are two calls.
int calls(int a) { return f(a) + f(a); }
// CHECK-LABEL: calls:
// CHECK-NEXT: .L19:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: call.32     %r47 <- f, %arg1
// CHECK-NEXT: call.32     %r49 <- f, %arg1
// CHECK-NEXT: add.32      %r50 <- %r47, %r49
// CHECK-NEXT: ret.32      %r50
