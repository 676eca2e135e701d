// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Calls of hooked builtins: an argument-check hook replaces the ordinary
// argument check and its count messages, and its refusal leaves the call
// without a type (no second diagnostic); an evaluate hook runs after the
// call took its declared type and may replace that type or the whole call.
// A builtin with hooks but no argument check is checked like any call.
int i, r;
_Bool b;
void t1(void) { int *p = __builtin_choose_expr(0, 1, 2.0); }
// CHECK: call-hooks.c:[[@LINE-1]]:54: warning: incorrect type in initializer (different base types)
// CHECK-NEXT: call-hooks.c:[[@LINE-2]]:54:    expected int *p
// CHECK-NEXT: call-hooks.c:[[@LINE-3]]:54:    got double
void t2(void) { int *p = __builtin_constant_p(1); }
// CHECK-NEXT: call-hooks.c:[[@LINE-1]]:46: warning: incorrect type in initializer (different base types)
// CHECK-NEXT: call-hooks.c:[[@LINE-2]]:46:    expected int *p
// CHECK-NEXT: call-hooks.c:[[@LINE-3]]:46:    got int
void t3(void) { int *p = __builtin_choose_expr(1, 2) + 1; }
// CHECK-NEXT: call-hooks.c:[[@LINE-1]]:47: error: not enough arguments for __builtin_choose_expr
void t4(void) { __builtin_add_overflow(i, i, &r, 4); }
// CHECK-NEXT: call-hooks.c:[[@LINE-1]]:39: error: too many arguments for __builtin_add_overflow
void t5(void) { int *p = __builtin_add_overflow(i, i, &b); }
// CHECK-NEXT: call-hooks.c:[[@LINE-1]]:56: error: invalid type for argument 3:
// CHECK-NEXT: call-hooks.c:[[@LINE-2]]:56:         bool *
void t6(void) { long *p = __builtin_expect(i, 1); }
// CHECK-NEXT: call-hooks.c:[[@LINE-1]]:43: warning: incorrect type in initializer (different base types)
// CHECK-NEXT: call-hooks.c:[[@LINE-2]]:43:    expected long *p
// CHECK-NEXT: call-hooks.c:[[@LINE-3]]:43:    got long
void t7(void) { __builtin_expect(1); }
// CHECK-NEXT: call-hooks.c:[[@LINE-1]]:33: error: not enough arguments for function __builtin_expect
void t8(void) { __builtin_expect(1, 2, 3); }
// CHECK-NEXT: call-hooks.c:[[@LINE-1]]:33: error: too many arguments for function __builtin_expect
// CHECK-NOT: {{warning|error}}
