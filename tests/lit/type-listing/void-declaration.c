// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void v;
extern void w;
// CHECK:     void-declaration.c:2:6: error: void declaration
// CHECK-NOT: error
