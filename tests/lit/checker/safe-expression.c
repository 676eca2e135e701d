// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A value of a safe type is never null or zero, so testing it draws a
// warning wherever it is tested: conditions, '!', comparisons. The
// null-pointer warning of a plain 0 is given independently.
int *__attribute__((safe)) ps;
int __attribute__((safe)) *sp;
typedef int __attribute__((safe)) sint;
sint si;
int i;
void t1(void) { if (ps) ; }
// CHECK: safe-expression.c:[[@LINE-1]]:21: warning: testing a 'safe expression'
void t2(void) { while (si) ; }
// CHECK-NEXT: safe-expression.c:[[@LINE-1]]:24: warning: testing a 'safe expression'
void t3(void) { for (; si; ) ; }
// CHECK-NEXT: safe-expression.c:[[@LINE-1]]:24: warning: testing a 'safe expression'
void t4(void) { do ; while (ps); }
// CHECK-NEXT: safe-expression.c:[[@LINE-1]]:29: warning: testing a 'safe expression'
void t5(void) { !si; }
// CHECK-NEXT: safe-expression.c:[[@LINE-1]]:18: warning: testing a 'safe expression'
void t6(void) { i && si; }
// CHECK-NEXT: safe-expression.c:[[@LINE-1]]:22: warning: testing a 'safe expression'
void t7(void) { si ? 1 : 2; }
// CHECK-NEXT: safe-expression.c:[[@LINE-1]]:17: warning: testing a 'safe expression'
void t8(void) { i < si; }
// CHECK-NEXT: safe-expression.c:[[@LINE-1]]:19: warning: testing a 'safe expression'
void t9(void) { ps != (void *)0; }
// CHECK-NEXT: safe-expression.c:[[@LINE-1]]:20: warning: testing a 'safe expression'
void t10(void) { ps == 0; }
// CHECK-NEXT: safe-expression.c:[[@LINE-1]]:21: warning: testing a 'safe expression'
// CHECK-NEXT: safe-expression.c:[[@LINE-2]]:24: warning: Using plain integer as NULL pointer
// Only the tested value's own type counts: a pointer to safe ints is an
// ordinary pointer, and plain values are silent.
void t11(void) { if (sp) ; }
void t12(void) { sp == 0; }
// CHECK-NEXT: safe-expression.c:[[@LINE-1]]:24: warning: Using plain integer as NULL pointer
void t13(void) { if (i) ; !i; i == 0; }
// CHECK-NOT: warning
