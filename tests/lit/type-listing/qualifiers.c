// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Qualifiers follow the type they qualify; those after a `*` qualify the
// pointer itself.

const int a;
volatile int const b;
const char *c;
char *const d;
int *const *e;
int *restrict f;

// CHECK:      int const [addressable] [toplevel] a;
// CHECK-NEXT: int const volatile [addressable] [toplevel] b;
// CHECK-NEXT: char const *[addressable] [toplevel] c;
// CHECK-NEXT: char *const [addressable] [toplevel] d;
// CHECK-NEXT: int *const *[addressable] [toplevel] e;
// CHECK-NEXT: int *restrict [addressable] [toplevel] f;
