// RUN: %type-listing -nostdinc -Wno-decl -Wno-old-style-definition %s 2>&1 | FileCheck --implicit-check-not='{{warning|error}}' %s
// A declaration without a prototype says nothing of the parameters. It
// agrees with an old-style definition, whose parameters are the promoted
// types the callers pass, with a prototype whose parameters the promotions
// leave as they are, and with another declaration without one; a call of
// it passes any arguments, promoted.
static int forward();
static int forward(c) char c; { return c; }
int prototyped();
int prototyped(int i, double d, char *p) { return i + (int)d + *p; }
int empty();
int empty(void);
int twice();
int twice();
int old(a, b) int a; char b; { return a + b; }
int old(int a, int b);
int later();
int caller(void) { return later(1, 2.0f, 'c') + forward(300) + empty(); }
// CHECK:      int static [signed] [toplevel] forward( ... );
// CHECK-NEXT: int static [signed] [toplevel] forward( ... );
// CHECK-NEXT: int extern [addressable] [signed] [toplevel] prototyped( ... );
// CHECK-NEXT: int extern [addressable] [signed] [toplevel] old( ... );
// CHECK-NEXT: int extern [addressable] [signed] [toplevel] caller( ... );
