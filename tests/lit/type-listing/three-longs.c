// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
long long long x;
// CHECK: three-longs.c:2:11: error: impossible combination of type specifiers: long long long
