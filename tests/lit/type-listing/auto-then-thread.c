// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(void) { register __thread int x; }
// CHECK: auto-then-thread.c:2:34: error: __thread cannot be used with 'register'
