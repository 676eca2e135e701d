// -Wno-strict-prototypes silences the empty parameter list of a definition.
// RUN: %type-listing -nostdinc -Wno-strict-prototypes %s 2>&1 | FileCheck --match-full-lines %s
static int k() { return 0; }
// CHECK:      int static [signed] [toplevel] k( ... );
// CHECK-NOT: {{.}}
