// RUN: not %type-listing -nostdinc %s 2>&1 >/dev/null | FileCheck %s
// A _Generic selection in an inline body is resolved in each copy, and the
// chosen association is copied like the rest of the body: its compound
// literal is an object of the copy, and its parameter is the copy's, so
// only the call with 0 divides by zero. A selection without a match is
// reported once, where it is copied.
static inline int pick(int n) { return _Generic(n, int: (int[]){ n, 8 / n }[1], default: 0); }
static inline int none(int n) { return _Generic(n, double: 1); }
int use(int k) { return pick(k) + pick(k + 1); }
char a[pick(0)];
char b[none(1)];
// CHECK:      generic-selection-copy.c:7:71: warning: division by zero
// CHECK-NEXT: generic-selection-copy.c:10:12: warning: Variable length array is used.
// CHECK-NEXT: generic-selection-copy.c:8:40: error: no generic selection for 'int'
// CHECK-NEXT: generic-selection-copy.c:10:12: error: bad constant expression
// CHECK-NEXT: generic-selection-copy.c:11:12: error: bad constant expression
// CHECK-NOT:  {{.}}
