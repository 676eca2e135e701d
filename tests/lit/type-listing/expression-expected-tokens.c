// An expression missing one of its tokens or operands reports it and goes
// on with the next declaration: one case a line.
// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s --implicit-check-not=error
struct s { int m[2]; } v;
int f(int);
int a1 = _Generic 1;
int a2 = _Generic(1, default: 0, int 2);
int a3 = _Generic(1, default: 2 3);
int a4 = __builtin_offsetof struct s;
int a5 = __builtin_offsetof(struct s m);
int a6 = __builtin_offsetof(struct s, m[0);
int a7 = __builtin_offsetof(struct s, m 1);
int a8 = __builtin_types_compatible_p int;
int a9 = __builtin_types_compatible_p(int, int;
int b1 = __alignof__(int;
int b2 = __sizeof_ptr__(int *;
int b3 = v.m[0;
int b4 = (int 1;
int b5 = [int;
int b6 = a1 +;
int b7 = -;
int b8 = ();
int b9 = f(1;
int c1 = a1 ? 1 2;
int c2 = __builtin_types_compatible_p(int 1);
int c3 = ({ 1;
// CHECK:      expression-expected-tokens.c:6:19: error: Expected ( after '_Generic'
// CHECK-NEXT: expression-expected-tokens.c:6:19: error: got 1
// CHECK-NEXT: expression-expected-tokens.c:7:38: error: Expected : after typename
// CHECK-NEXT: expression-expected-tokens.c:7:38: error: got 2
// CHECK-NEXT: expression-expected-tokens.c:8:33: error: Expected ) after expression
// CHECK-NEXT: expression-expected-tokens.c:8:33: error: got 3
// The builtins yield no expression at all, so the initializer is missing too.
// CHECK-NEXT: expression-expected-tokens.c:9:29: error: Expected ( after __builtin_offset
// CHECK-NEXT: expression-expected-tokens.c:9:29: error: got struct
// CHECK-NEXT: expression-expected-tokens.c:9:10: error: expression expected before '__builtin_offsetof'
// CHECK-NEXT: expression-expected-tokens.c:10:38: error: Expected , in __builtin_offset
// CHECK-NEXT: expression-expected-tokens.c:10:38: error: got m
// CHECK-NEXT: expression-expected-tokens.c:10:10: error: expression expected before '__builtin_offsetof'
// CHECK-NEXT: expression-expected-tokens.c:11:42: error: Expected ] at end of array dereference
// CHECK-NEXT: expression-expected-tokens.c:11:42: error: got )
// CHECK-NEXT: expression-expected-tokens.c:11:10: error: expression expected before '__builtin_offsetof'
// CHECK-NEXT: expression-expected-tokens.c:12:41: error: Expected ) at end of __builtin_offset
// CHECK-NEXT: expression-expected-tokens.c:12:41: error: got 1
// CHECK-NEXT: expression-expected-tokens.c:12:10: error: expression expected before '__builtin_offsetof'
// CHECK-NEXT: expression-expected-tokens.c:13:39: error: Expected ( after __builtin_types_compatible_p
// CHECK-NEXT: expression-expected-tokens.c:13:39: error: got int
// CHECK-NEXT: expression-expected-tokens.c:13:10: error: expression expected before '__builtin_types_compatible_p'
// CHECK-NEXT: expression-expected-tokens.c:14:47: error: Expected ) at end of __builtin_types_compatible_p
// CHECK-NEXT: expression-expected-tokens.c:14:47: error: got ;
// CHECK-NEXT: expression-expected-tokens.c:14:10: error: expression expected before '__builtin_types_compatible_p'
// CHECK-NEXT: expression-expected-tokens.c:15:25: error: Expected ) at end of __alignof__
// CHECK-NEXT: expression-expected-tokens.c:15:25: error: got ;
// CHECK-NEXT: expression-expected-tokens.c:16:30: error: Expected ) at end of __sizeof_ptr__
// CHECK-NEXT: expression-expected-tokens.c:16:30: error: got ;
// CHECK-NEXT: expression-expected-tokens.c:17:15: error: Expected ] at end of array dereference
// CHECK-NEXT: expression-expected-tokens.c:17:15: error: got ;
// CHECK-NEXT: expression-expected-tokens.c:18:15: error: Expected ) at end of cast operator
// CHECK-NEXT: expression-expected-tokens.c:18:15: error: got 1
// CHECK-NEXT: expression-expected-tokens.c:19:14: error: Expected ] in type expression
// CHECK-NEXT: expression-expected-tokens.c:19:14: error: got ;
// A missing operand keeps what was built before it.
// CHECK-NEXT: expression-expected-tokens.c:20:14: error: No right hand side of '+'-expression
// CHECK-NEXT: expression-expected-tokens.c:21:10: error: Syntax error in unary expression
// CHECK-NEXT: expression-expected-tokens.c:21:10: error: expression expected before '-'
// CHECK-NEXT: expression-expected-tokens.c:22:11: error: an expression is expected before ')'
// CHECK-NEXT: expression-expected-tokens.c:23:13: error: Expected ) in function call
// CHECK-NEXT: expression-expected-tokens.c:23:13: error: got ;
// CHECK-NEXT: expression-expected-tokens.c:24:17: error: Expected : in conditional expression
// CHECK-NEXT: expression-expected-tokens.c:24:17: error: got 2
// CHECK-NEXT: expression-expected-tokens.c:25:43: error: Expected , in __builtin_types_compatible_p
// CHECK-NEXT: expression-expected-tokens.c:25:43: error: got 1
// CHECK-NEXT: expression-expected-tokens.c:25:10: error: expression expected before '__builtin_types_compatible_p'
// The statement expression's block runs to the end of the input.
// CHECK-NEXT: expression-expected-tokens.c:[[#@LINE+2]]:0: error: Expected } at end of statement expression
// CHECK-NEXT: expression-expected-tokens.c:[[#@LINE+1]]:0: error: got end-of-input
