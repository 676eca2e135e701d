// RUN: not %type-listing -nostdinc %s 2>&1 >/dev/null | FileCheck --implicit-check-not=error %s
// A declaration with an initializer names the nearest earlier one that has
// one, however many declarations without one lie between; when that one
// also differs in type, the initializer is reported first.
int x = 1;
int x;
int x;
int x;
int x = 2;
int x;
int x;
int x = 3;
int y = 1;
long y;
long y;
long y;
long y = 2;
// CHECK:      redeclaration-initializers-far-back.c:9:5: error: symbol 'x' has multiple initializers (originally initialized at {{.*}}redeclaration-initializers-far-back.c:5)
// CHECK-NEXT: redeclaration-initializers-far-back.c:12:5: error: symbol 'x' has multiple initializers (originally initialized at {{.*}}redeclaration-initializers-far-back.c:9)
// CHECK-NEXT: redeclaration-initializers-far-back.c:14:6: error: symbol 'y' redeclared with different type (different type sizes):
// CHECK:      redeclaration-initializers-far-back.c:15:6: error: symbol 'y' redeclared with different type (different type sizes):
// CHECK:      redeclaration-initializers-far-back.c:16:6: error: symbol 'y' redeclared with different type (different type sizes):
// CHECK:      redeclaration-initializers-far-back.c:17:6: error: symbol 'y' has multiple initializers (originally initialized at {{.*}}redeclaration-initializers-far-back.c:13)
// CHECK-NEXT: redeclaration-initializers-far-back.c:17:6: error: symbol 'y' redeclared with different type (different type sizes):
// CHECK-NEXT: redeclaration-initializers-far-back.c:17:6:    long [addressable] [toplevel] y
// CHECK-NEXT: redeclaration-initializers-far-back.c:13:5: note: previously declared as:
// CHECK-NEXT: redeclaration-initializers-far-back.c:13:5:    int [addressable] [toplevel] y
