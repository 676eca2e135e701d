// "-" names standard input and is never taken for an option.
// RUN: %token-listing -nostdinc - < %s 2>/dev/null | FileCheck --match-full-lines %s
int from_stdin;
// CHECK:int from_stdin;
