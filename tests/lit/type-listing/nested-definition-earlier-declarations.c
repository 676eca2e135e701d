// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// A nested (GNU) function definition leaves the earlier declarations of its
// name in their scopes: after g the file-level f is still declared for h.
// In k the innermost definition links to the file-level k, which the middle
// one then reaches through its block-level declaration; that k must still
// be found in the file's scope, not in the innermost body's ended one.
void f(void);
void g(void) { void f(void) { } }
void h(void) { f(); }
void k(void) { void k(void); void k(void) { void k(void) { } } }
// CHECK-NOT:{{.*}}: {{error|warning}}: {{.*}}
// CHECK:void extern [addressable] [toplevel] g( ... );
// CHECK-NEXT:void extern [addressable] [toplevel] h( ... );
// CHECK-NEXT:void extern [addressable] [toplevel] k( ... );
// CHECK-NEXT:exit status 0
