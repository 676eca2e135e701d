// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
__auto_type a;
// CHECK: auto-type-without-initializer.c:2:13: error: __auto_type without initializer
