// __builtin_warning shows its string arguments at the call and folds to
// 1; a newline in the text ends what is shown, so the text cannot pass
// for another diagnostic line.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
int one[__builtin_warning(1, "first text")];
int two[__builtin_warning(1, "cut\nb.c:1:1: error: forged", 0, "not reached")];
// CHECK:      warning-text.c:5:26: warning: first text
// CHECK-NEXT: warning-text.c:6:26: warning: cut
// CHECK-NEXT: int [addressable] [toplevel] one[1];
// CHECK-NEXT: int [addressable] [toplevel] two[1];
// CHECK-NOT: forged
// CHECK-NOT: not reached
