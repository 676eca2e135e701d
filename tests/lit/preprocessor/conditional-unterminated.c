// A conditional must close in the file that opened it: one left open at the
// end of a header is unterminated there (and skipping stops), the #endif
// meant for it is unmatched in the includer, and one left open at the end of
// the source file is unterminated too.
// RUN: cd %S && %token-listing -nostdinc conditional-unterminated.c 2>&1 | FileCheck --match-full-lines %s
#include "Inputs/conditional/opens.h"
after_include
// CHECK:conditional-unterminated.c: note: in included file:
// CHECK-NEXT:Inputs/conditional/opens.h:1:2: error: unterminated preprocessor conditional
// CHECK-NEXT:conditional-unterminated.c:[[@LINE+1]]:2: error: unmatched #endif in stream
#endif
// CHECK-NEXT:conditional-unterminated.c:[[@LINE+2]]:2: error: unterminated preprocessor conditional
#if 1
#ifdef NOT_DEFINED
still_open
// CHECK:after_include
// CHECK-NOT:{{.*(hidden|still_open).*}}
