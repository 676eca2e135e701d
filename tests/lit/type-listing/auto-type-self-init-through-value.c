// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// An initializer whose type is the declared symbol itself, through an
// assignment to it or a comma, initializes it with itself too; taking that
// type would make the symbol its own type.
__auto_type b = b = b;
__auto_type a = (0, a);
// CHECK:{{.*}}auto-type-self-init-through-value.c:5:19: warning: incorrect type in assignment (invalid types)
// CHECK-NEXT:{{.*}}auto-type-self-init-through-value.c:5:19:    expected unknown type 2 [addressable] [toplevel] b
// CHECK-NEXT:{{.*}}auto-type-self-init-through-value.c:5:19:    got unknown type 2 [addressable] [toplevel] b
// CHECK-NEXT:{{.*}}auto-type-self-init-through-value.c:5:13: error: __auto_type on self-init var
// CHECK-NEXT:{{.*}}auto-type-self-init-through-value.c:6:13: error: __auto_type on self-init var
// CHECK-NEXT:bad type [addressable] [assigned] [toplevel] b;
// CHECK-NEXT:bad type [addressable] [toplevel] a;
