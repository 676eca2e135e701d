// A second "-" reads what the first left of standard input: nothing. It
// prints only its own final newline.
// RUN: sh -c 'echo BEGIN; %token-listing -nostdinc - - < %s; echo END' 2>/dev/null | FileCheck --match-full-lines --strict-whitespace %s
int once;
// CHECK:BEGIN
// CHECK-EMPTY:
// CHECK-NEXT:int once;
// CHECK-EMPTY:
// CHECK-NEXT:END
