static inline int g(int x) { return x; }
inline int h(int y) { return y; }
__attribute__((always_inline)) inline int k(void) { return 2; }
static inline int d(int);
static inline int d(int z) { return z; }
int arr[sizeof(&g)];
int f(void) { return g(1) + h(2) + k() + d(3); }
// Inline function definitions give definition rows like any other function,
// one each, also for g, which a use puts on the file's list while it is
// parsed.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/x.c
// RUN: cd %t && %refbank add -nostdinc x.c
// RUN: cd %t && %refbank search -k f -m def -f '%%n %%l:%%c' | FileCheck --match-full-lines %s
// CHECK:g 1:19
// CHECK-NEXT:h 2:12
// CHECK-NEXT:k 3:43
// CHECK-NEXT:d 5:19
// CHECK-NEXT:f 7:5
// CHECK-NOT:{{.}}
