// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
const const int x;
// CHECK: duplicate-qualifier.c:2:13: warning: duplicate const
