// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int f(void, int);
// CHECK:      void-then-comma.c:2:11: error: Expected ) in function declarator
// CHECK-NEXT: void-then-comma.c:2:11: error: got ,
