// RUN: not %type-listing -nostdinc %s 2>&1 >/dev/null | FileCheck %s
// The self-call inside the inlined copy is refused, and it stays refused
// when the array size is folded again: were it inlined then, its copy
// would bind n to 0 and divide by zero.
static inline int rec(int n) { return n ? rec(n - 1) : 1 / n; }
char r[rec(1)];
// CHECK:      refused-call-stays-call.c:6:11: warning: Variable length array is used.
// CHECK-NEXT: refused-call-stays-call.c:6:11: error: bad constant expression
// CHECK-NOT:  {{.}}
