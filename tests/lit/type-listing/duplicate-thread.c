// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
static __thread __thread int x;
// CHECK: duplicate-thread.c:2:26: warning: duplicate __thread
