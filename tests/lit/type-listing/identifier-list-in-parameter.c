// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(int g(a));
// CHECK: identifier-list-in-parameter.c:2:14: warning: identifier list not in definition
