// An add killed with SIGKILL while it reads part.c stores every file it
// finished whole (new.c, with its file row) and nothing of the file it was
// reading, and leaves a readable, sound database; a later add of part.c
// stores all its rows.
// RUN: rm -rf %t && mkdir -p %t
// RUN: sh %S/Inputs/killed-add.sh %refbank %t 2>&1 | FileCheck --match-full-lines %s
// CHECK:killed status 137
// CHECK-NEXT:ok
// CHECK-NEXT:new.c
// CHECK-NEXT:old.c
// CHECK-NEXT:added
// CHECK-NEXT:kept
// CHECK-NEXT:added
// CHECK-NEXT:kept
// CHECK-NEXT:after rerun
// CHECK-NEXT:unblocked
// CHECK-NEXT:added
// CHECK-NEXT:kept
// CHECK-NEXT:partial
// CHECK-NEXT:after
// CHECK-NOT:{{.}}
