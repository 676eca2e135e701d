// The symbols of an -include file are declared but not listed.
// RUN: %type-listing -nostdinc -include %S/Inputs/declares-included.h %s 2>&1 | FileCheck --match-full-lines %s
int local = 0;
// CHECK:      int [addressable] [toplevel] local;
// CHECK-NOT: {{.}}
