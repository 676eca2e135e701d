// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A restricted type takes 0 and its own values; a _Bool takes anything;
// everything else is a different base type.
typedef int __attribute__((bitwise)) be;
be x;
be zero = 0;
be same = x;
_Bool b = x;
be one = 1;
int i = x;
// CHECK: assign-restricted.c:9:10: warning: incorrect type in initializer (different base types)
// CHECK: assign-restricted.c:10:9: warning: incorrect type in initializer (different base types)
// CHECK-NOT: warning
