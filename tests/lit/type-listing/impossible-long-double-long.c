// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
long double long x;
// CHECK: impossible-long-double-long.c:2:13: error: impossible combination of type specifiers: long long double
