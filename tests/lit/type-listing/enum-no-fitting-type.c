// Values that no integer type can hold make a bad enumeration.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
enum e { LOW = -1, HIGH = 0xffffffffffffffffULL };
// CHECK:{{.*}}enum-no-fitting-type.c:3:6: error: bad enum definition
