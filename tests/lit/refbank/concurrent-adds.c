// Two adds started together on one new database both finish, and the index
// passes SQLite's integrity check and holds the rows of both.
// RUN: rm -rf %t && mkdir -p %t
// RUN: sh %S/Inputs/concurrent-add.sh %refbank %t 2>&1 | FileCheck --match-full-lines %s
// CHECK:round 1 first 0
// CHECK-NEXT:round 1 second 0
// CHECK-NEXT:ok
// CHECK-NEXT:a.c
// CHECK-NEXT:b.c
// CHECK-NEXT:first_1
// CHECK-NEXT:second_1
// CHECK-NEXT:round 2 first 0
// CHECK-NEXT:round 2 second 0
// CHECK-NEXT:ok
// CHECK-NEXT:a.c
// CHECK-NEXT:b.c
// CHECK-NEXT:first_2
// CHECK-NEXT:second_2
// CHECK-NEXT:round 3 first 0
// CHECK-NEXT:round 3 second 0
// CHECK-NEXT:ok
// CHECK-NEXT:a.c
// CHECK-NEXT:b.c
// CHECK-NEXT:first_3
// CHECK-NEXT:second_3
// CHECK-NEXT:round 4 first 0
// CHECK-NEXT:round 4 second 0
// CHECK-NEXT:ok
// CHECK-NEXT:a.c
// CHECK-NEXT:b.c
// CHECK-NEXT:first_4
// CHECK-NEXT:second_4
// CHECK-NOT:{{.}}
