// One faulty expression per function, each with its one diagnostic.
// RUN: sh -c '%type-listing -nostdinc %s; true' 2>&1 | FileCheck %s
struct s { int m; } sv, *sp;
struct incomplete *ip;
const int ci;
int i, *p, a[4];
double d;
int g(int);
int (*fp)(void);
void e1(void) { (i, i) = 1; }
// CHECK: expression-errors.c:[[@LINE-1]]:24: error: not an lvalue
void e2(void) { ci = 5; }
// CHECK: expression-errors.c:[[@LINE-1]]:17: error: assignment to const expression
void e3(void) { i %= 1.0; }
// CHECK: expression-errors.c:[[@LINE-1]]:19: error: invalid assignment
void e4(void) { d <<= 1; }
// CHECK: expression-errors.c:[[@LINE-1]]:19: error: invalid assignment
void e5(void) { p *= 2; }
// CHECK: expression-errors.c:[[@LINE-1]]:19: error: invalid pointer assignment
void e6(void) { sv += 1; }
// CHECK: expression-errors.c:[[@LINE-1]]:20: error: invalid assignment
void e7(void) { sv++; }
// CHECK: expression-errors.c:[[@LINE-1]]:19: error: need scalar for ++/--
void e8(void) { (i + 1)++; }
// CHECK: expression-errors.c:[[@LINE-1]]:24: error: need lvalue expression for ++/--
void e9(void) { ip++; }
// CHECK: expression-errors.c:[[@LINE-1]]:19: error: arithmetic on pointer to incomplete type
void e10(void) { ci++; }
// CHECK: expression-errors.c:[[@LINE-1]]:18: error: assignment to const expression
void e11(void) { ip + 1; }
// CHECK: expression-errors.c:[[@LINE-1]]:21: error: arithmetic on pointer to incomplete type
void e12(void) { fp + 1; }
// CHECK: expression-errors.c:[[@LINE-1]]:21: error: arithmetics on pointers to functions
void e13(void) { fp - fp; }
// CHECK: expression-errors.c:[[@LINE-1]]:21: error: subtraction of functions? Share your drugs
void e14(void) { p - &d; }
// CHECK: expression-errors.c:[[@LINE-1]]:20: error: subtraction of different types can't work (different base types)
void e15(void) { p < &d; }
// CHECK: expression-errors.c:[[@LINE-1]]:20: error: incompatible types in comparison expression (different base types):
// CHECK-NEXT: expression-errors.c:[[@LINE-2]]:20:    int *[addressable] [toplevel] p
// CHECK-NEXT: expression-errors.c:[[@LINE-3]]:20:    double *
void e16(void) { i ? 1 : "x"; }
// CHECK: expression-errors.c:[[@LINE-1]]:20: error: incompatible types in conditional expression (different types):
// CHECK-NEXT: expression-errors.c:[[@LINE-2]]:20:    int
// CHECK-NEXT: expression-errors.c:[[@LINE-3]]:20:    char *
void e17(void) { i ? sv : 1; }
// CHECK: expression-errors.c:[[@LINE-1]]:20: error: incompatible types in conditional expression (different base types):
void e18(void) { sv.x; }
// CHECK: expression-errors.c:[[@LINE-1]]:20: error: no member 'x' in struct s
void e19(void) { ip->x; }
// CHECK: expression-errors.c:[[@LINE-1]]:20: error: using member 'x' in incomplete struct incomplete
void e20(void) { struct { int y; } u; u.x; }
// CHECK: expression-errors.c:[[@LINE-1]]:40: error: no member 'x' in struct <unnamed>
void e21(void) { i.m; }
// CHECK: expression-errors.c:[[@LINE-1]]:19: error: expected structure or union
void e22(void) { i(); }
// CHECK: expression-errors.c:[[@LINE-1]]:19: error: not a function i
void e23(void) { g(1, 2); }
// CHECK: expression-errors.c:[[@LINE-1]]:19: error: too many arguments for function g
void e24(void) { g(); }
// CHECK: expression-errors.c:[[@LINE-1]]:19: error: not enough arguments for function g
void e25(void) { *i; }
// CHECK: expression-errors.c:[[@LINE-1]]:18: error: cannot dereference this type
void e26(void) { !sv; }
// CHECK: expression-errors.c:[[@LINE-1]]:19: error: non-scalar type in conditional:
// CHECK-NEXT: expression-errors.c:[[@LINE-2]]:19:    struct s [addressable] [toplevel] sv
void e27(void) { if (sv) ; }
// CHECK: expression-errors.c:[[@LINE-1]]:22: error: non-scalar type in conditional:
void e28(void) { undeclared; }
// CHECK: expression-errors.c:[[@LINE-1]]:18: error: undefined identifier 'undeclared'
void e29(void) { -sv; }
// CHECK: expression-errors.c:[[@LINE-1]]:18: error: incompatible type for operation (-):
// CHECK-NEXT: expression-errors.c:[[@LINE-2]]:18:    struct s [addressable] [toplevel] sv
void e30(void) { p + p; }
// CHECK: expression-errors.c:[[@LINE-1]]:20: error: incompatible types for operation (+):
// CHECK-NEXT: expression-errors.c:[[@LINE-2]]:20:    int *[addressable] [toplevel] p
// CHECK-NEXT: expression-errors.c:[[@LINE-3]]:20:    int *[addressable] [toplevel] p
void e31(void) { _Generic(i, double: 1); }
// CHECK: expression-errors.c:[[@LINE-1]]:18: error: no generic selection for 'int'
void e32(void) { _Generic(i, void: 1, default: 2); }
// CHECK: expression-errors.c:[[@LINE-1]]:30: error: incomplete type in generic selection
void e33(void) { __builtin_offsetof(struct s, x); }
// CHECK: expression-errors.c:[[@LINE-1]]:47: error: unknown member
