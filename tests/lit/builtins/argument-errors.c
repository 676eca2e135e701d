// Each argument check of the builtins reports its own fault; the calls
// are one per line so that the columns name the call or the argument.
// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
double d;
_Bool b;
float fl;
int i, r;
void f(void)
{
	__builtin_choose_expr(1, 2);
	__builtin_choose_expr(1, 2, 3, 4);
	__sync_fetch_and_add(&d, 1.0);
	__atomic_load_n(&d);
	__builtin_isnan(1);
	__builtin_isinf();
	__builtin_add_overflow(i, i, &b);
	__builtin_mul_overflow(fl, i, &r);
	__builtin_sub_overflow_p(i, i, b);
	__builtin_add_overflow(i, i, r);
	__builtin_add_overflow(i, i);
	(void)&__builtin_strlen;
}
// CHECK:      argument-errors.c:10:30: error: not enough arguments for __builtin_choose_expr
// CHECK-NEXT: argument-errors.c:11:30: error: too many arguments for __builtin_choose_expr
// CHECK-NEXT: argument-errors.c:12:31: error: invalid type for argument 1:
// CHECK-NEXT: argument-errors.c:12:31:         double *
// CHECK-NEXT: argument-errors.c:13:24: error: not enough arguments for __atomic_load_n
// CHECK-NEXT: argument-errors.c:14:24: error: non-floating-point argument in call to __builtin_isnan()
// CHECK-NEXT: argument-errors.c:15:24: error: not enough arguments for __builtin_isinf
// CHECK-NEXT: argument-errors.c:16:39: error: invalid type for argument 3:
// CHECK-NEXT: argument-errors.c:16:39:         bool *
// CHECK-NEXT: argument-errors.c:17:32: error: invalid type for argument 1:
// CHECK-NEXT: argument-errors.c:17:32:         float
// CHECK-NEXT: argument-errors.c:18:40: error: invalid type for argument 3:
// CHECK-NEXT: argument-errors.c:18:40:         bool
// CHECK-NEXT: argument-errors.c:19:38: error: invalid type for argument 3:
// CHECK-NEXT: argument-errors.c:19:38:         int
// CHECK-NEXT: argument-errors.c:20:31: error: not enough arguments for __builtin_add_overflow
// CHECK-NEXT: argument-errors.c:21:15: error: taking the address of built-in function '__builtin_strlen'
