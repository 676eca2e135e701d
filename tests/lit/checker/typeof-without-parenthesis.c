// RUN: sh -c '%type-listing -nostdinc %s; true' 2>&1 | FileCheck --match-full-lines %s
// RUN: %ir-listing -nostdinc %s 2>&1 >/dev/null | FileCheck --match-full-lines %s
// RUN: %unssa-listing -nostdinc %s 2>&1 >/dev/null | FileCheck --match-full-lines %s
// RUN: %xref-listing -nostdinc %s 2>&1 >/dev/null | FileCheck --match-full-lines %s
// typeof without its parenthesis is reported once; what is declared or
// cast with it has the bad type, and nothing more is said of it.
struct s { int a; };
int x = (typeof)0;
void f(void) { char *p = (__typeof__)0; (void)p; }
int g(void) { return __builtin_offsetof(typeof, a); }
int h(void) { return __builtin_types_compatible_p(typeof, int); }
int k(void) { return sizeof(typeof) + _Alignof(__typeof); }
typeof y;
int m(typeof z) { return (typeof)z + *(typeof *)&z; }
// CHECK: {{.*}}typeof-without-parenthesis.c:8:16: error: expected '(' after typeof
// CHECK-NEXT: {{.*}}typeof-without-parenthesis.c:9:37: error: expected '(' after typeof
// CHECK-NEXT: {{.*}}typeof-without-parenthesis.c:10:47: error: expected '(' after typeof
// CHECK-NEXT: {{.*}}typeof-without-parenthesis.c:11:57: error: expected '(' after typeof
// CHECK-NEXT: {{.*}}typeof-without-parenthesis.c:12:35: error: expected '(' after typeof
// CHECK-NEXT: {{.*}}typeof-without-parenthesis.c:12:56: error: expected '(' after typeof
// CHECK-NEXT: {{.*}}typeof-without-parenthesis.c:13:8: error: expected '(' after typeof
// CHECK-NEXT: {{.*}}typeof-without-parenthesis.c:14:14: error: expected '(' after typeof
// CHECK-NEXT: {{.*}}typeof-without-parenthesis.c:14:33: error: expected '(' after typeof
// CHECK-NEXT: {{.*}}typeof-without-parenthesis.c:14:47: error: expected '(' after typeof
// CHECK-NOT: {{.*}}typeof-without-parenthesis.c{{.*}}
