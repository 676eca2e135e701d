// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
static static int x;
// CHECK: duplicate-storage-class.c:2:15: error: duplicate static
