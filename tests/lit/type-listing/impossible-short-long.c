// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
short long x;
// CHECK: impossible-short-long.c:2:7: error: impossible combination of type specifiers: short long
