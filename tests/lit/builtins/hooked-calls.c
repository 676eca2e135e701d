// The evaluate hooks give the hooked builtins their types and make the
// calls integer constant expressions; the expand hooks fold them.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// CHECK-NOT: error
int x;
int g(void);
int choose_true[sizeof(__builtin_choose_expr(sizeof(int) == 4, 1, 2.0))];
int choose_false[sizeof(__builtin_choose_expr(sizeof(int) == 5, 1, 2.0))];
int constant[__builtin_constant_p(3)];
int variable[__builtin_constant_p(x) + 1];
int expect_constant[__builtin_constant_p(__builtin_expect(3, 1))];
int expect_variable[__builtin_constant_p(__builtin_expect(x, 1)) + 1];
int expected[__builtin_expect(5, 0)];
int safe_object[__builtin_safe_p(x)];
int unsafe_call[__builtin_safe_p(g()) + 1];
_Static_assert(__builtin_constant_p(x) == 0, "an integer constant expression");
_Static_assert(sizeof(__builtin_add_overflow(x, x, &x)) == sizeof(_Bool), "overflow result");
_Static_assert(sizeof(__builtin_mul_overflow_p(x, x, (long)0)) == sizeof(_Bool), "overflow_p");
// CHECK: int [addressable] [toplevel] choose_true[4];
// CHECK-NEXT: int [addressable] [toplevel] choose_false[8];
// CHECK-NEXT: int [addressable] [toplevel] constant[1];
// CHECK-NEXT: int [addressable] [toplevel] variable[1];
// CHECK-NEXT: int [addressable] [toplevel] expect_constant[1];
// CHECK-NEXT: int [addressable] [toplevel] expect_variable[1];
// CHECK-NEXT: int [addressable] [toplevel] expected[5];
// CHECK-NEXT: int [addressable] [toplevel] safe_object[1];
// CHECK-NEXT: int [addressable] [toplevel] unsafe_call[1];
