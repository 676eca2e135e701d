// RUN: %type-listing -nostdinc -m64 -Wcast-to-as %s 2>&1 | FileCheck %s
// Only (void *)0 is a null pointer constant: moving it into an address
// space adds none, while the other zero pointers do.
#define AS1 __attribute__((address_space(1)))
_Static_assert(sizeof((int AS1 *)(void *)0) == 8, "");
_Static_assert(sizeof((int AS1 *)(char *)0) == 8, "");
_Static_assert(sizeof((int AS1 *)(const void *)0) == 8, "");
// CHECK-NOT:  cast-null-pointer.c:5
// CHECK:      cast-null-pointer.c:6:24: warning: cast adds address space '<asn:1>' to expression
// CHECK-NEXT: cast-null-pointer.c:7:24: warning: cast adds address space '<asn:1>' to expression
// CHECK-NOT:  warning
