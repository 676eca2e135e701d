// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int a asm "alpha";
// CHECK:      asm-label-without-paren.c:2:11: error: Expected ( after asm
// CHECK-NEXT: asm-label-without-paren.c:2:11: error: got "alpha"
