// A stream marker inside a macro's argument list separates arguments and
// is dropped, but the stream still ends there: a conditional left open in
// it is unterminated and stops skipping, and the include level drops. So
// the next file of the run is read whole, at include level 0.
// RUN: cd %S && %token-listing -nostdinc Inputs/macros/arguments-open-at-end.c macro-arguments-across-file-end.c 2>&1 | FileCheck --match-full-lines %s
// CHECK:Inputs/macros/arguments-open-at-end.c:3:2: error: unterminated preprocessor conditional
// CHECK-NEXT:Inputs/macros/arguments-open-at-end.c:2:1: error: unterminated argument list invoking macro "f"
// CHECK-NOT:{{.*}}hidden{{.*}}
// CHECK:f
// CHECK-NEXT:next_file 0
next_file __INCLUDE_LEVEL__
