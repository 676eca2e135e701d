// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
typeof(int x;
// CHECK:      typeof-unclosed.c:2:12: error: Expected ) after typeof
// CHECK-NEXT: typeof-unclosed.c:2:12: error: got x
