// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Qualifiers of a pointer's target make the pointers differ.
int *p;
const int *p;
volatile int v;
int v;
// CHECK: compare-modifiers.c:4:11: error: symbol 'p' redeclared with different type (different modifiers):
// CHECK: compare-modifiers.c:6:5: error: symbol 'v' redeclared with different type (different modifiers):
