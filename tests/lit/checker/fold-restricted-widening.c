// RUN: %type-listing -nostdinc --arch=x86_64 %s 2>&1 | FileCheck %s
// A restricted type widens as the integer type it restricts: an unsigned
// one with zeros, a signed one with copies of its top bit.

typedef unsigned int __attribute__((bitwise)) be32;
typedef int __attribute__((bitwise)) sbe32;

char u[(__attribute__((force)) unsigned long)(__attribute__((force)) be32)0x80000000 == 0x80000000UL ? 2 : 3];
char s[(__attribute__((force)) long)(__attribute__((force)) sbe32)-1 == -1L ? 2 : 3];
char n[(unsigned long)(unsigned int)0x80000000 == 0x80000000UL ? 2 : 3];

// CHECK:      char [addressable] [toplevel] u[2];
// CHECK-NEXT: char [addressable] [toplevel] s[2];
// CHECK-NEXT: char [addressable] [toplevel] n[2];
// CHECK-NOT:  {{.}}
