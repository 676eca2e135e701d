// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int before;
#include "Inputs/xref-header.h"
int after;
// CHECK: FILE: {{.*}}file-headers.c
// CHECK-EMPTY:
// CHECK-NEXT:    2:5                    def   v before                           int
// CHECK-EMPTY:
// CHECK-NEXT: FILE: {{.*}}Inputs/xref-header.h
// CHECK-EMPTY:
// CHECK-NEXT:    1:5                    def   v hx                               int
// CHECK-EMPTY:
// CHECK-NEXT: FILE: {{.*}}file-headers.c
// CHECK-EMPTY:
// CHECK-NEXT:    4:5                    def   v after                            int
