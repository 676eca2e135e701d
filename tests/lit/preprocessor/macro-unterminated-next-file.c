// An unterminated argument list drops the rest of its file, the ends of its
// conditional groups and of its stream included. The next source file
// still starts outside any skipped group and at include level 0.
// RUN: cd %S/Inputs/macros && %token-listing -nostdinc unterminated-in-group.c next-file.c 2>/dev/null | FileCheck --match-full-lines %s
// CHECK:one
// CHECK-NEXT:next_file 0
// CHECK-NOT:{{.}}
