// RUN: %type-listing -nostdinc -Wsizeof-bool %s 2>&1 | FileCheck %s
char a[sizeof(_Bool)];
// CHECK: sizeof-bool.c:2:8: warning: expression using sizeof _Bool
// CHECK: char [addressable] [toplevel] a[1];
