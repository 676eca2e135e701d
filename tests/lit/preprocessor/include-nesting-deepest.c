// Files nest up to 200 deep: the deepest allowed header, at include level
// 199, is read without complaint.
// RUN: cd %S && %token-listing -nostdinc include-nesting-deepest.c 2>&1 | FileCheck %s
#include "Inputs/include-depth/counted.h"
// CHECK-NOT: error
// CHECK:     deepest 199
// CHECK-NOT: error
