// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
__auto_type a = a;
// CHECK: auto-type-self-init.c:2:13: error: __auto_type on self-init var
