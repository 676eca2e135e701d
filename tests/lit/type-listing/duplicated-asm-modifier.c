// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(void) { asm volatile volatile (""); }
// CHECK: duplicated-asm-modifier.c:2:29: warning: duplicated asm modifier
