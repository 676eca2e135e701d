// Indexes that do not fit a designator are an error, not cut down to a
// smaller index.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
int a[4] = { [0x100000000] = 1 };
// CHECK:{{.*}}initializer-index-range.c:4:15: error: index out of range
