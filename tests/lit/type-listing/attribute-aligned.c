// aligned without an argument is the largest alignment (16); a value that is
// not a power of two is refused; packed after aligned does nothing.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int __attribute__((aligned)) a;
int __attribute__((aligned(3))) b;
struct s { char c; } __attribute__((aligned(8), packed)) x;
// CHECK:{{.*}}attribute-aligned.c:5:30: warning: I don't like non-power-of-2 alignments
// CHECK-NOT:{{error|warning}}
// CHECK:int [addressable] [toplevel] a;
