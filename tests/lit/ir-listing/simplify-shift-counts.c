// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s 2>&1 >/dev/null | FileCheck --match-full-lines %s
// A shift whose count becomes a constant only through simplification is
// marked by the simplifier when the count is out of range, so that the
// final checks report it; a count with every bit of an int set reads as -1.

int a;
unsigned u;

int negative_count(void) { return a << ((u & 0) - 1); }
int large_count(void) { return a << ((u & 0) + 40); }
int count_in_range(void) { return a << ((u & 0) + 31); }

// CHECK: {{.*}}simplify-shift-counts.c:9:51: warning: shift count is negative (-1)
// CHECK-NEXT: {{.*}}simplify-shift-counts.c:10:48: warning: shift too big (40) for type int
// CHECK-NOT: warning
