// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// typeof of a type name gives that type.

__typeof__(int *) a;
typeof(const char) b;

// CHECK:      int *[addressable] [toplevel] a;
// CHECK-NEXT: char const [addressable] [toplevel] b;
