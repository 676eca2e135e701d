// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
char a[sizeof((int[3]){ 1, 2, 3 })];
char b[sizeof((const char){ 1 })];
// CHECK-NOT:  {{warning|error}}
// CHECK:      char [addressable] [toplevel] a[12];
// CHECK-NEXT: char [addressable] [toplevel] b[1];
