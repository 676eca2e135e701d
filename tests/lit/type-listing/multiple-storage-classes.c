// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
static extern int x;
// CHECK: multiple-storage-classes.c:2:15: error: multiple storage classes
