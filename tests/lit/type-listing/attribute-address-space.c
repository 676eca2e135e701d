// Address spaces by name or by number; 0 names none; two on one declaration
// are an error.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
int __attribute__((address_space(1))) *a;
int __attribute__((address_space(__user))) *b;
int __attribute__((address_space(0))) *c;
int __attribute__((address_space("x"))) *e;
int __attribute__((address_space(1), address_space(2))) *d;
// CHECK:{{.*}}attribute-address-space.c:7:34: warning: invalid address space name
// CHECK-NEXT:{{.*}}attribute-address-space.c:8:51: error: multiple address spaces given: <asn:1> & <asn:2>
// CHECK-NEXT:int <asn:1> *[addressable] [toplevel] a;
// CHECK-NEXT:int __user *[addressable] [toplevel] b;
// CHECK-NEXT:int *[addressable] [toplevel] c;
// CHECK-NEXT:int *[addressable] [toplevel] e;
// CHECK-NEXT:int <asn:2> *[addressable] [toplevel] d;
