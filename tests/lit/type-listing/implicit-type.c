// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
x;
// CHECK:      implicit-type.c:2:1: warning: 'x' has implicit type
// CHECK-NEXT: int [addressable] [toplevel] x;
