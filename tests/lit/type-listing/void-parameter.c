// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(int, void);
void g(void v);
// CHECK:      void-parameter.c:2:13: warning: void parameter
// CHECK-NEXT: void-parameter.c:3:8: warning: void parameter
