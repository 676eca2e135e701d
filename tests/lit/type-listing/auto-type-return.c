// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
__auto_type f(void);
// CHECK:      auto-type-return.c:2:13: error: 'f()' has __auto_type return type
// CHECK-NEXT: auto-type-return.c:2:13: error: __auto_type on non-identifier
