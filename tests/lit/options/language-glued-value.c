// Only "-x lang" takes the next argument: after "-xc" the next argument is
// still a source file.
// RUN: %option-check -- -xc a.c -x c b.c -xassembler c.c -x d.c | FileCheck --match-full-lines %s
// CHECK: file=a.c
// CHECK-NEXT: file=b.c
// CHECK-NEXT: file=c.c
// CHECK-NOT: file=
