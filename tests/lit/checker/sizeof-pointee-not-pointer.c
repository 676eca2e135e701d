// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int i;
_Static_assert(__sizeof_ptr__(i), "");
// CHECK:     sizeof-pointee-not-pointer.c:3:16: error: expected pointer expression
// CHECK-NOT: error
