// The dynamic macros: __LINE__ and __FILE__ are those of the invocation
// (inside a macro, of the outermost one), __COUNTER__ counts from 0 in
// every file, __INCLUDE_LEVEL__ is 0 in the main file and 1 in a file it
// includes, and __has_extension knows the four C11 names.
// RUN: cd %S && %token-listing -nostdinc dynamic-macros.c dynamic-macros.c 2>&1 | FileCheck --match-full-lines %s
#define here __LINE__
#define where(x) x __FILE__
__LINE__ here
// CHECK:8 8
where(
  __LINE__)
// CHECK-NEXT:10 "dynamic-macros.c"
__BASE_FILE__ __COUNTER__ __COUNTER__ __INCLUDE_LEVEL__
// CHECK-NEXT:"dynamic-macros.c" 0 1 0
#include "Inputs/macros/level.h"
// CHECK-NEXT:1 "Inputs/macros/level.h" "dynamic-macros.c" 2
__has_extension(c_static_assert) __has_extension(c_alignof) __has_extension(nothing)
// CHECK-NEXT:1 1 0
__has_builtin(no_such_builtin) __has_attribute(no_such_attribute)
// CHECK-NEXT:0 0
// The second file counts from 0 again.
// CHECK:8 8
// CHECK-NEXT:10 "dynamic-macros.c"
// CHECK-NEXT:"dynamic-macros.c" 0 1 0
