// Old spellings of designators: "member:" and an index without "=".
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc -Wno-old-initializer %s 2>&1 | FileCheck --match-full-lines --check-prefix=QUIET %s
struct point { int x, y; };
struct point p = { y: 2 };
int a[4] = { [1] 5 };
// CHECK:{{.*}}initializer-obsolete.c:5:20: warning: obsolete struct initializer, use C99 syntax
// CHECK-NEXT:{{.*}}initializer-obsolete.c:6:18: warning: obsolete array initializer, use C99 syntax
// QUIET-NOT:obsolete struct
// QUIET:{{.*}}initializer-obsolete.c:6:18: warning: obsolete array initializer, use C99 syntax
