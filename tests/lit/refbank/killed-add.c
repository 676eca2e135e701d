// An add killed with SIGKILL after it indexed new.c leaves the index as it
// was, file rows included, and a readable, sound database; a later add of
// the same file stores its rows.
// RUN: rm -rf %t && mkdir -p %t
// RUN: sh %S/Inputs/killed-add.sh %refbank %t 2>&1 | FileCheck --match-full-lines %s
// CHECK:killed status 137
// CHECK-NEXT:ok
// CHECK-NEXT:old.c
// CHECK-NEXT:kept
// CHECK-NEXT:kept
// CHECK-NEXT:after rerun
// CHECK-NEXT:added
// CHECK-NEXT:kept
// CHECK-NOT:{{.}}
