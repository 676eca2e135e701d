// Warnings of expression checking, one function per case; none of them
// stops the check, and a store that drew a warning is still made.
// RUN: %type-listing -nostdinc -Wptr-subtraction-blows -Waddress %s 2>&1 | FileCheck %s
typedef unsigned int __attribute__((bitwise)) le32;
struct twelve { char c[12]; } *t1, *t2;
int *p, *q, a[4], n;
long d;
le32 x, y, warned;
void w1(void) { d = t1 - t2; }
// CHECK: expression-warnings.c:[[@LINE-1]]:24: warning: potentially expensive pointer subtraction
// CHECK-NEXT: expression-warnings.c:[[@LINE-2]]:24:     'struct twelve' has a non-power-of-2 size: 12
void w2(void) { d = p - q; }
void w3(void) { n = p == 0; }
// CHECK-NEXT: expression-warnings.c:[[@LINE-1]]:26: warning: Using plain integer as NULL pointer
void w4(void) { n = p == (void *)0; }
void w5(void) { n = (void *)0 == 0; }
// CHECK-NEXT: expression-warnings.c:[[@LINE-1]]:34: warning: Using plain integer as NULL pointer
void w6(void) { p = n ? p : 0; }
// CHECK-NEXT: expression-warnings.c:[[@LINE-1]]:29: warning: Using plain integer as NULL pointer
void w7(void) { if (n = 1) ; }
// CHECK-NEXT: expression-warnings.c:[[@LINE-1]]:23: warning: assignment expression in conditional
void w8(void) { while (n = 1) ; }
void w9(void) { if (a) ; }
// CHECK-NEXT: expression-warnings.c:[[@LINE-1]]:21: warning: the address of an array will always evaluate as true
void w10(void) { if (w9) ; }
// CHECK-NEXT: expression-warnings.c:[[@LINE-1]]:22: warning: the address of a function will always evaluate as true
void w11(void) { warned += 1; }
// CHECK-NEXT: expression-warnings.c:[[@LINE-1]]:25: warning: bad assignment (+=) to restricted le32 [addressable] [toplevel] [usertype] warned
void w12(void) { n |= y; }
// CHECK-NEXT: expression-warnings.c:[[@LINE-1]]:20: warning: invalid assignment: |=
// CHECK-NEXT: expression-warnings.c:[[@LINE-2]]:20:    left side has type int [addressable] [assigned] [toplevel] n
// CHECK-NEXT: expression-warnings.c:[[@LINE-3]]:20:    right side has type restricted le32 [addressable] [toplevel] [usertype] y
void w13(void) { x &= y; x |= 0; }
void w14(void) { x++; }
// CHECK-NEXT: expression-warnings.c:[[@LINE-1]]:18: warning: restricted le32 degrades to integer
// CHECK-NOT: warning
// The store that drew only a warning is still made.
// CHECK: restricted le32 [addressable] [toplevel] [usertype] y;
// CHECK-NEXT: restricted le32 [addressable] [assigned] [toplevel] [usertype] warned;
