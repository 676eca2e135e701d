// RUN: %type-listing -nostdinc -Wall %s 2>&1 | FileCheck --allow-empty %s
// { 0 } initializes any object to zero without a word.
struct in { int *p; double d; };
struct out { struct in a[2]; struct in b; int c; };
struct out o = { 0 };
int *array[3] = { 0 };
// CHECK-NOT: warning
// CHECK-NOT: error
