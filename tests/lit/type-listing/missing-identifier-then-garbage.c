// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int * 1;
// CHECK:      missing-identifier-then-garbage.c:2:5: warning: missing identifier in declaration
// CHECK-NEXT: missing-identifier-then-garbage.c:2:7: error: Expected ; at the end of type declaration
// CHECK-NEXT: missing-identifier-then-garbage.c:2:7: error: got 1
