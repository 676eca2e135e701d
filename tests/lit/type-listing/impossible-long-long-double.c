// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
long long double x;
// CHECK: impossible-long-long-double.c:2:11: error: impossible combination of type specifiers: long long double
