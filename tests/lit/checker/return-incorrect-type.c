// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A return value is converted as if by assignment.
int *r(void) { return 1.5; }
long s(int i) { return i; }
// CHECK: return-incorrect-type.c:3:23: warning: incorrect type in return expression (different base types)
// CHECK-NEXT: return-incorrect-type.c:3:23:    expected int *
// CHECK-NEXT: return-incorrect-type.c:3:23:    got double
// CHECK-NOT: warning
