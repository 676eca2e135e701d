// RUN: %type-listing -nostdinc -Wpointer-arith %s 2>&1 | FileCheck %s
int f(void);
char a[sizeof(f)];
char b[sizeof(&f)];
// CHECK:     sizeof-function.c:3:8: warning: expression using sizeof on a function
// CHECK-NOT: warning
// CHECK:     char [addressable] [toplevel] a[1];
// CHECK:     char [addressable] [toplevel] b[8];
