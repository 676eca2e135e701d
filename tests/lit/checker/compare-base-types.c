// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Pointers to unrelated types are not compatible.
int *p;
double *p;
struct s *q;
int **q;
struct { int i; } *r;
struct { int i; } *r;
// CHECK: compare-base-types.c:4:8: error: symbol 'p' redeclared with different type (different base types):
// CHECK: compare-base-types.c:6:5: error: symbol 'q' redeclared with different type (different base types):
// CHECK: compare-base-types.c:8:19: error: symbol 'r' redeclared with different type (different base types):
