// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int a = ;
// CHECK: initializer-missing.c:2:9: error: expression expected before ';'
