// RUN: not %type-listing -nostdinc %s 2>&1 >/dev/null | FileCheck %s
// Checking an inlined copy folds the condition of __builtin_choose_expr,
// which calls the function again (directly, or through another inline
// function). That call must stay a call, or checking never ends.
static inline int self(int n) { return __builtin_choose_expr(self(1), 1, 2); }
static inline int other(int n);
static inline int one(int n) { return __builtin_choose_expr(other(1), 1, 2); }
static inline int other(int n) { return __builtin_choose_expr(one(1), 1, 2); }
int direct[self(2)];
int mutual[one(2)];
// CHECK:      recursion-through-check.c:5:66: error: bad constant expression
// CHECK-NEXT: recursion-through-check.c:8:66: error: bad constant expression
// CHECK-NEXT: recursion-through-check.c:7:66: error: bad constant expression
// CHECK-NEXT: recursion-through-check.c:9:16: error: bad constant expression
// CHECK-NEXT: recursion-through-check.c:10:15: error: bad constant expression
