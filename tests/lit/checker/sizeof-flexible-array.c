// RUN: %type-listing -nostdinc -Wflexible-array-sizeof %s 2>&1 | FileCheck %s
struct f { int n; int d[]; };
char a[sizeof(struct f)];
// CHECK: sizeof-flexible-array.c:3:8: warning: using sizeof on a flexible structure
// CHECK: char [addressable] [toplevel] a[4];
