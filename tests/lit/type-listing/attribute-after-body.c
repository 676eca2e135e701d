// Attributes after a struct or union body apply to that tag, without a
// warning about the declared object.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
struct x { int a; } __attribute__((designated_init));
union u { int a; long *p; } __attribute__((transparent_union));
int __attribute__((designated_init)) i;
int __attribute__((transparent_union)) j;
// CHECK-NOT:x.c:4
// CHECK-NOT:x.c:5
// CHECK:{{.*}}attribute-after-body.c:6:35: warning: attribute designated_init applied to non-structure type
// CHECK-NEXT:{{.*}}attribute-after-body.c:7:37: warning: attribute __transparent_union__ applied to non-union type
