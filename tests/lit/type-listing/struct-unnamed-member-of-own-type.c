// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// A struct that holds itself, or holds a struct that holds it, as an
// unnamed member (an incomplete type there): the member's qualifiers still
// reach the members, and looking up a member that is not there ends.
struct p { const struct p; int i; } ps;
int *ip = &ps.i;
int z = ps.y;
struct b;
struct a { struct b; };
struct b { struct a; int j; } y;
int w = y.k;
// CHECK:{{.*}}.c:6:14: warning: incorrect type in initializer (different modifiers)
// CHECK-NEXT:{{.*}}.c:6:14:    expected int *[addressable] [toplevel] ip
// CHECK-NEXT:{{.*}}.c:6:14:    got int const *
// CHECK-NEXT:{{.*}}.c:7:11: error: no member 'y' in struct p
// CHECK-NEXT:{{.*}}.c:11:10: error: no member 'k' in struct b
// CHECK-NEXT:struct p [addressable] [toplevel] ps;
// CHECK-NEXT:int *[addressable] [toplevel] ip;
// CHECK-NEXT:int [addressable] [toplevel] z;
// CHECK-NEXT:struct b [addressable] [toplevel] y;
// CHECK-NEXT:int [addressable] [toplevel] w;
