// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Modes pick an integer type; address spaces show before the type they
// qualify.

int __attribute__((mode(SI))) a;
unsigned long __attribute__((mode(SI))) b;
int __attribute__((address_space(1))) *c;
int __attribute__((mode(DI))) d;

// CHECK:      signed int [addressable] [toplevel] a;
// CHECK-NEXT: unsigned int [addressable] [toplevel] b;
// CHECK-NEXT: int <asn:1> *[addressable] [toplevel] c;
// CHECK-NEXT: signed long long [addressable] [toplevel] d;
