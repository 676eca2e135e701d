// A header that includes itself without a guard stops at a nesting depth of
// 200 with a fatal error at the #include that would go deeper, instead of
// holding another copy of the file at every level until memory runs out.
// RUN: cd %S && not %token-listing -nostdinc include-nesting-limit.c > /dev/null 2> %t.err
// RUN: FileCheck --match-full-lines %s < %t.err
#include "Inputs/include-depth/self.h"
// CHECK:      include-nesting-limit.c: note: in included file (through Inputs/include-depth/self.h, {{.*}}, ...):
// CHECK-NEXT: Inputs/include-depth/self.h:3:10: error: #include nested too deeply (more than 200 levels)
// CHECK-NOT:  {{.}}
