// bitwise makes a restricted type only while -Wbitwise is on.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc -Wno-bitwise %s 2>&1 | FileCheck --match-full-lines --check-prefix=OFF %s
typedef unsigned int __attribute__((bitwise)) le32;
le32 v;
// CHECK:restricted le32 [addressable] [toplevel] [usertype] v;
// OFF:unsigned int [addressable] [toplevel] [usertype] v;
