// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(void *p) { goto *p; }
// CHECK: computed-goto-without-targets.c:2:6: warning: function 'f' has computed goto but no targets?
