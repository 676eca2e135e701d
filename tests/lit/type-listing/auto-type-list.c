// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
__auto_type a = 1, b = 2;
// CHECK: auto-type-list.c:2:13: error: __auto_type on declaration list
