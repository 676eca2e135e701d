// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
__thread auto int x;
// CHECK: thread-with-auto.c:2:15: error: __thread cannot be used with 'auto'
