// -o writes the listing to the file and nothing to standard output; -o -
// keeps standard output.
// RUN: rm -f %t.listing
// RUN: %token-listing -nostdinc -o %t.listing %s > %t.stdout 2>/dev/null
// RUN: FileCheck --match-full-lines --input-file %t.listing %s
// RUN: FileCheck --allow-empty --check-prefix=EMPTY --input-file %t.stdout %s
// RUN: %token-listing -nostdinc -o - %s 2>/dev/null | FileCheck --match-full-lines %s
int to_file;
// CHECK:int to_file;
// EMPTY-NOT:{{.}}
