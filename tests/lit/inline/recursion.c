// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A self-call inside an inlined copy stays a call, so inlining ends.
static inline int rec(int n) { return n ? rec(n - 1) : 0; }
char r[rec(2)];
// CHECK-NOT:  marked inline
// CHECK:      recursion.c:4:11: error: bad constant expression
// CHECK:      char [addressable] [toplevel] r[0];
