// RUN: %type-listing -nostdinc -Wundef %s 2>&1 | FileCheck %s
// An identifier left undefined in #if is 0, and -Wundef names it.
#if FOO
char never;
#endif
#if 0 && BAR
#endif
// CHECK: fold-undef.c:3:5: warning: undefined preprocessor identifier 'FOO'
// CHECK-NOT: BAR
// CHECK-NOT: never
