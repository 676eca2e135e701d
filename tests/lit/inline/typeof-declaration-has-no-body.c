// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s --implicit-check-not=warning: --implicit-check-not=error:
// An inline declaration that took its type from another inline function
// shares that function's type, not its definition: a call of it has no
// body to inline, just as for an inline function never defined, while a
// call of the function itself inlines a copy with its own locals.
static inline int eight_by(int x) { int y = 8 / x; return y; }
static inline typeof(eight_by) borrowed;
char a[eight_by(0)];
char b[borrowed(0)];
// CHECK: typeof-declaration-has-no-body.c:6:47: warning: division by zero
// CHECK: typeof-declaration-has-no-body.c:8:16: warning: Variable length array is used.
// CHECK: typeof-declaration-has-no-body.c:7:32: error: marked inline, but without a definition
// CHECK: typeof-declaration-has-no-body.c:8:16: error: bad constant expression
// CHECK: typeof-declaration-has-no-body.c:7:32: error: marked inline, but without a definition
// CHECK: typeof-declaration-has-no-body.c:9:16: error: bad constant expression
