// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Constraint strings: outputs need '=' or '+', inputs must not have them,
// and '+' or '=' later in the string is invalid. Each case is its own
// function, so that an error in one does not hide another.
void a(void) { int x; __asm__("" : "r"(x)); }
void b(void) { int x; __asm__("" : : "=r"(x)); }
void c(void) { int x; __asm__("" : "=r+"(x)); }
void d(void) { int x; __asm__("" : : ""(x)); }
void e(void) { int x; __asm__("" : "+rm"(x) : "m"(x), "%0"(x)); }
void f(void) { int x; __asm__("" : "=&r"(x) : "r"(x) : "memory"); }
// CHECK: statement-asm-constraints.c:5:36: error: output constraint is not an assignment constraint ("r")
// CHECK-NEXT: statement-asm-constraints.c:6:38: error: input constraint with assignment ("=r")
// CHECK-NEXT: statement-asm-constraints.c:7:36: error: invalid ASM constraint '+'
// CHECK-NEXT: statement-asm-constraints.c:8:38: error: invalid ASM constraint ("")
// CHECK-NOT: error
