// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Each function calls the next twice: without a bound on nesting and
// size, inlining f1 would copy 2^23 bodies. The run must end promptly.
static inline int f24(int x) { return x + 1; }
static inline int f23(int x) { return f24(x) + f24(x); }
static inline int f22(int x) { return f23(x) + f23(x); }
static inline int f21(int x) { return f22(x) + f22(x); }
static inline int f20(int x) { return f21(x) + f21(x); }
static inline int f19(int x) { return f20(x) + f20(x); }
static inline int f18(int x) { return f19(x) + f19(x); }
static inline int f17(int x) { return f18(x) + f18(x); }
static inline int f16(int x) { return f17(x) + f17(x); }
static inline int f15(int x) { return f16(x) + f16(x); }
static inline int f14(int x) { return f15(x) + f15(x); }
static inline int f13(int x) { return f14(x) + f14(x); }
static inline int f12(int x) { return f13(x) + f13(x); }
static inline int f11(int x) { return f12(x) + f12(x); }
static inline int f10(int x) { return f11(x) + f11(x); }
static inline int f9(int x) { return f10(x) + f10(x); }
static inline int f8(int x) { return f9(x) + f9(x); }
static inline int f7(int x) { return f8(x) + f8(x); }
static inline int f6(int x) { return f7(x) + f7(x); }
static inline int f5(int x) { return f6(x) + f6(x); }
static inline int f4(int x) { return f5(x) + f5(x); }
static inline int f3(int x) { return f4(x) + f4(x); }
static inline int f2(int x) { return f3(x) + f3(x); }
static inline int f1(int x) { return f2(x) + f2(x); }
char a[f1(1)];
// CHECK-NOT: marked inline
// CHECK: growth-guard.c:28:10: error: bad constant expression
// CHECK: char [addressable] [toplevel] a[0];
