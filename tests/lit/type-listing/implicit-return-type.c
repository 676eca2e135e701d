// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
static f(void);
// CHECK:      implicit-return-type.c:2:8: warning: 'f()' has implicit return type
// CHECK-NEXT: int static [signed] [toplevel] f( ... );
