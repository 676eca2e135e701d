// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Each declaration with an initializer names the nearest earlier one that
// has one too, once.
int x = 1;
int x;
int x = 2;
int x = 3;
// CHECK:      redeclaration-multiple-initializers.c:6:5: error: symbol 'x' has multiple initializers (originally initialized at {{.*}}redeclaration-multiple-initializers.c:4)
// CHECK-NEXT: redeclaration-multiple-initializers.c:7:5: error: symbol 'x' has multiple initializers (originally initialized at {{.*}}redeclaration-multiple-initializers.c:6)
// CHECK-NOT:  error
