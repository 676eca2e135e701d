// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// If-conversion selects between values that exist before the branch; a
// division or a load made on one path stays on that path, and the phi of
// its value stays a phi.

int divide_if_nonzero(int a, int b) { int r; if (b) r = a / b; else r = a; return r; }
// CHECK-LABEL: divide_if_nonzero:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg2, .L1, .L2
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: divs.32     %r5 <- %arg1, %arg2
// CHECK-NEXT: phisrc.32   %phi2(r) <- %r5
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L2:
// CHECK-NEXT: phisrc.32   %phi3(r) <- %arg1
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: phi.32      %r9(r) <- %phi2(r), %phi3(r)
// CHECK-NEXT: ret.32      %r9(r)

int load_if_not_null(int *p) { int r = -1; if (p) r = *p; return r; }
// CHECK-LABEL: load_if_not_null:
// CHECK-NEXT: .L5:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: phisrc.32   %phi5(r) <- $0xffffffff
// CHECK-NEXT: cbr         %arg1, .L6, .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L6:
// CHECK-NEXT: load.32     %r13 <- 0[%arg1]
// CHECK-NEXT: phisrc.32   %phi6(r) <- %r13
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: phi.32      %r16(r) <- %phi5(r), %phi6(r)
// CHECK-NEXT: ret.32      %r16(r)

// Both values exist before the branch: a select, even of a quotient that
// was computed unconditionally anyway.
int choose_computed(int c, int a, int b) { int q = a / b; int r; if (c) r = q; else r = a; return r; }
// CHECK-LABEL: choose_computed:
// CHECK-NEXT: .L9:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: divs.32     %r19 <- %arg2, %arg3
// CHECK-NEXT: select.32   %r26(r) <- %arg1, %r19, %arg2
// CHECK-NEXT: ret.32      %r26(r)
