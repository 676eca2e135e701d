// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// An assignment as a loop condition is taken as intended; in an if it
// is pointed out.
void a(int n) { for (int i = 0; i = n; ) ; }
void b(int n) { while (n = 0) ; }
void c(int n) { int i; if (i = n) ; }
// CHECK: statement-condition-assignment.c:6:30: warning: assignment expression in conditional
// CHECK-NOT: warning
