// -dM prints the macros after the source file, with the predefined ones,
// and no tokens; nothing is printed for the pre-buffer.
// RUN: %token-listing -nostdinc -dM %s 2>/dev/null | FileCheck --match-full-lines %s
#define OBJECT 1 + 2
#define FUNC(a, ...) a __VA_ARGS__
#define EMPTY
int not_printed;
// CHECK:#define __CHECKER__ 1
// CHECK:#define OBJECT 1 + 2
// CHECK-NEXT:#define FUNC(a,...) a __VA_ARGS__
// CHECK-NEXT:#define EMPTY
// CHECK-NOT:not_printed
