// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Redeclarations whose types agree: signed int is int, an array parameter
// is a pointer parameter, top-level parameter qualifiers do not count,
// array sizes are not compared, enums are their integer type.
int x;
signed int x;
int f(int a[]);
int f(int *a) { return 0; }
int g(int a);
int g(const int a) { return a; }
extern int v[];
int v[3];
enum e { E = -1 };
enum e h(void);
int h(void) { return 0; }
// CHECK-NOT: {{warning|error}}
// CHECK: int [addressable] [toplevel] x;
