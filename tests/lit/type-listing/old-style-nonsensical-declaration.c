// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
int f(a) int a; int c; { return a; }
// CHECK: old-style-nonsensical-declaration.c:2:21: warning: nonsensical parameter declaration 'c'
