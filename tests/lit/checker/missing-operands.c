// An operand that C requires and the input leaves out is a syntax error,
// reported once where it is missing; nothing after it takes the empty slot
// for a value (ir-listing -vir would find functions returning nothing).
// RUN: %ir-listing -nostdinc %s 2>&1 >/dev/null | FileCheck %s
// RUN: sh -c '%type-listing -nostdinc %s; true' 2>&1 >/dev/null | FileCheck %s
struct s { int a; };
int i, *p;
int m1(void) { return (int); }
// CHECK: missing-operands.c:[[@LINE-1]]:28: error: expression expected before ';'
int m2(void) { return (int)(int); }
// CHECK-NEXT: missing-operands.c:[[@LINE-1]]:33: error: expression expected before ';'
int m3(void) { if ((long)) return 1; return i < (int) ? 1 : 0; }
// CHECK-NEXT: missing-operands.c:[[@LINE-1]]:26: error: expression expected before ')'
// CHECK-NEXT: missing-operands.c:[[@LINE-2]]:55: error: expression expected before '?'
int m4(void) { return p[]; }
// CHECK-NEXT: missing-operands.c:[[@LINE-1]]:25: error: expression expected before ']'
int m5(void) { return i ? 1 : ; }
// CHECK-NEXT: missing-operands.c:[[@LINE-1]]:31: error: expression expected before ';'
int m6(void) { return i ? : ; }
// CHECK-NEXT: missing-operands.c:[[@LINE-1]]:29: error: expression expected before ';'
int m7(void) { return _Generic(, default: 1); }
// CHECK-NEXT: missing-operands.c:[[@LINE-1]]:32: error: expression expected before ','
int m8(void) { return sizeof; }
// CHECK-NEXT: missing-operands.c:[[@LINE-1]]:29: error: expression expected before ';'
int m9(void) { switch (i) { case : return 1; case 2 ... : return 2; } return 0; }
// CHECK-NEXT: missing-operands.c:[[@LINE-1]]:34: error: expression expected before ':'
// CHECK-NEXT: missing-operands.c:[[@LINE-2]]:57: error: expression expected before ':'
int m10(void) { goto *; }
// CHECK-NEXT: missing-operands.c:[[@LINE-1]]:23: error: expression expected before ';'
void m11(void) { __range__(i, , ); }
// CHECK-NEXT: missing-operands.c:[[@LINE-1]]:31: error: expression expected before ','
// CHECK-NEXT: missing-operands.c:[[@LINE-2]]:33: error: expression expected before ')'
enum e { A = , };
// CHECK-NEXT: missing-operands.c:[[@LINE-1]]:14: error: expression expected before ','
int m12(void) { return __builtin_types_compatible_p(, int) + __builtin_offsetof(, a); }
// CHECK-NEXT: missing-operands.c:[[@LINE-1]]:53: error: type name expected before ','
// CHECK-NEXT: missing-operands.c:[[@LINE-2]]:81: error: type name expected before ','
// CHECK-NOT: {{.*}}error{{.*}}
