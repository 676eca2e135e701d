// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int char x;
// CHECK: two-data-types.c:2:5: error: two or more data types in declaration specifiers
