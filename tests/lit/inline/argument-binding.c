// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// The argument becomes the initializer of the copied parameter, so the
// division in the copy folds with the argument's value: only the call with
// 0 divides by zero. An inlined call keeps its return target and so is not
// a constant itself.
static inline int by_two(int x) { return 8 / x; }
static inline int by_zero(int x) { return 8 / x; }
char ok[by_two(2)];
char zero[by_zero(0)];
// CHECK-NOT:  marked inline
// CHECK-NOT:  argument-binding.c:6:{{.*}}division by zero
// CHECK:      argument-binding.c:7:45: warning: division by zero
// CHECK-NOT:  argument-binding.c:6:{{.*}}division by zero
// CHECK:      argument-binding.c:8:15: error: bad constant expression
// CHECK:      argument-binding.c:9:18: error: bad constant expression
