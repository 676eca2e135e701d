// A pre-buffer text longer than 4095 characters is refused, not cut.
// RUN: sh -c '%token-listing -nostdinc -DLONG=$(printf %%05000d 0); echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK:error: pre-buffer text too long {{.*}}
// CHECK-NEXT:exit status 1
