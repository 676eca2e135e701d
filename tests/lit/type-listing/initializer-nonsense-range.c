// A range that runs backwards is warned about but kept.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int a[8] = { [5 ... 2] = 1 };
// CHECK:{{.*}}initializer-nonsense-range.c:3:15: warning: nonsense array initializer index range
