// A reference to an enumeration that is never defined has an incomplete base.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
enum never *p;
// CHECK:incomplete type enum never *[addressable] [toplevel] p;
