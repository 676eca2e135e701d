// -dM prints every macro so that it reads back as the same definition:
// "..." for __VA_ARGS__, a named variadic parameter with its "...", the
// argument operators and the body's spacing.
// RUN: %token-listing -nostdinc -dM %s 2>/dev/null | FileCheck --match-full-lines --strict-whitespace %s
#define EMPTY
#define OBJ 1 + 2
#define TIGHT(x)x
#define V(fmt, ...) f(fmt , ## __VA_ARGS__)
#define W(args...) args
#define OPS(a,b) a ## b #a
#define GONE 1
#undef GONE
// CHECK:#define EMPTY
// CHECK-NEXT:#define OBJ 1 + 2
// CHECK-NEXT:#define TIGHT(x)x
// CHECK-NEXT:#define V(fmt,...) f(fmt , ## __VA_ARGS__)
// CHECK-NEXT:#define W(args...) args
// CHECK-NEXT:#define OPS(a,b) a ## b #a
// CHECK-NOT:GONE
