// An included file is named after the includer's directory without its
// leading "./": the header of ./src/warn.c is src/warn.h.
// RUN: cd %S/Inputs/include-search && %token-listing -nostdinc ./src/warn.c 2>&1 | FileCheck --match-full-lines %s
// CHECK:./src/warn.c: note: in included file:
// CHECK-NEXT:src/warn.h:1:2: warning: found src/warn.h
