// RUN: %type-listing -nostdinc -Wpointer-arith %s 2>&1 | FileCheck %s
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --check-prefix=QUIET %s
char a[sizeof(void)];
// CHECK: sizeof-void.c:3:8: warning: expression using sizeof(void)
// CHECK: char [addressable] [toplevel] a[1];
// QUIET-NOT: warning
// QUIET: char [addressable] [toplevel] a[1];
