// The separator after the last token comes from the end of the main file,
// not from the end of the header it included last (which ends in the
// middle of a line there).
// RUN: sh -c 'cd %S && %token-listing -nostdinc last-separator-main-file.c' 2>/dev/null | FileCheck --match-full-lines --strict-whitespace %s
int m;
#include "Inputs/no-final-newline.h"
// CHECK:int m;
// CHECK-NEXT:int h;
// CHECK-NOT:{{.}}
