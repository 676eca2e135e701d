// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
unsigned long x = sizeof(static int);
// CHECK: storage-class-in-type-name.c:2:26: warning: storage class in typename (static int)
