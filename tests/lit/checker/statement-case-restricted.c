// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A restricted switch value takes 0 and its own type; any other case
// makes it degrade to an integer, reported at the switch value.
typedef int __attribute__((bitwise)) be;
be x, y;
void f(be r) { switch (r) { case 0: break; } }
void g(be r) { switch (r) { case 1: break; } }
// CHECK-NOT: warning
// CHECK: statement-case-restricted.c:7:24: warning: restricted be degrades to integer
// CHECK-NOT: warning
