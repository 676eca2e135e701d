// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
extern int e = 1;
// CHECK:      extern-with-initializer.c:2:12: warning: symbol with external linkage has initializer
// CHECK-NEXT: int [addressable] [toplevel] e;
