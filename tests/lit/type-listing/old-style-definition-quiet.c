// -Wno-old-style-definition and -Wno-implicit-int silence an old-style
// definition with an undeclared parameter.
// RUN: %type-listing -nostdinc -Wno-old-style-definition -Wno-implicit-int %s 2>&1 | FileCheck --match-full-lines %s
static int f(a, b) int a; { return a + b; }
// CHECK:      int static [signed] [toplevel] f( ... );
// CHECK-NOT: {{.}}
