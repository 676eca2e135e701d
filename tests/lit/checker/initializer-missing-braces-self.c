// A struct whose member has the struct's own, still incomplete, type cannot
// take a value without braces: the descent to the first member meets the
// same struct again and stops with an error instead of going round forever.
// The entry is dropped and the run goes on.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
struct b { struct b m; int k; } x = { 1, 2 };
struct c { struct { struct c in; } w; } y = { 3 };
struct d { struct d m; } z = { { { 4 } } };
int after;
// CHECK:{{.*}}initializer-missing-braces-self.c:6:39: warning: missing braces around initializer
// CHECK-NEXT:{{.*}}initializer-missing-braces-self.c:6:39: error: struct b contains itself
// CHECK-NEXT:{{.*}}initializer-missing-braces-self.c:7:47: warning: missing braces around initializer
// CHECK-NEXT:{{.*}}initializer-missing-braces-self.c:7:47: warning: missing braces around initializer
// CHECK-NEXT:{{.*}}initializer-missing-braces-self.c:7:47: error: struct <unnamed> contains itself
// CHECK-NEXT:{{.*}}initializer-missing-braces-self.c:8:36: warning: missing braces around initializer
// CHECK-NEXT:{{.*}}initializer-missing-braces-self.c:8:36: error: struct d contains itself
// CHECK-NEXT:struct b [addressable] [toplevel] x;
// CHECK-NEXT:struct c [addressable] [toplevel] y;
// CHECK-NEXT:struct d [addressable] [toplevel] z;
// CHECK-NEXT:int [addressable] [toplevel] after;
// CHECK-NEXT:exit status 1
