// RUN: %ir-listing -nostdinc %s 2>&1 >/dev/null | FileCheck --match-full-lines %s
// Only an initializer gives __auto_type its type: in a type name or a
// parameter it has none, which is an error, and the type is the bad type.
int f(void) { return sizeof(__auto_type); }
int g(void) { return (__auto_type)1; }
int h(void) { return __builtin_types_compatible_p(__auto_type, int); }
long s(__auto_type i) { return i; }
int k(void) { return __builtin_offsetof(__auto_type, a) + sizeof(__auto_type *); }
int m(void) { __auto_type x = 1; return x; }
int p(__auto_type);
// CHECK: {{.*}}auto-type-in-type-name.c:4:29: error: __auto_type in type name
// CHECK-NEXT: {{.*}}auto-type-in-type-name.c:5:23: error: __auto_type in type name
// CHECK-NEXT: {{.*}}auto-type-in-type-name.c:6:51: error: __auto_type in type name
// CHECK-NEXT: {{.*}}auto-type-in-type-name.c:7:8: error: __auto_type on parameter
// CHECK-NEXT: {{.*}}auto-type-in-type-name.c:8:41: error: __auto_type in type name
// CHECK-NEXT: {{.*}}auto-type-in-type-name.c:8:66: error: __auto_type in type name
// CHECK-NEXT: {{.*}}auto-type-in-type-name.c:10:7: error: __auto_type on parameter
// CHECK-NOT: {{.*}}auto-type-in-type-name.c{{.*}}
