// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A static object is listed, an extern one is bound but not listed, and
// an inline definition is not listed either.

static int a;
extern int b;
inline int c(void) { return 0; }
int d(void) { return b; }

// CHECK:      int static [toplevel] a;
// CHECK-NEXT: int extern [addressable] [signed] [toplevel] d( ... );
// CHECK-NOT: {{.}}
