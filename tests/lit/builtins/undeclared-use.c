// Builtins are declared before the first file is read: calls need no
// declaration and convert their arguments to the declared parameters.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// CHECK-NOT: error
// CHECK-NOT: warning
char dst[4];
void copy(int n) { __builtin_memcpy(dst, "abc", n); }
int length[sizeof(__builtin_strlen("abc"))];
// CHECK: int [addressable] [toplevel] length[8];
