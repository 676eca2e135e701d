// RUN: %type-listing -nostdinc -m64 %s 2>&1 | FileCheck %s
// RUN: %type-listing -nostdinc -m64 -Wcast-from-as %s 2>&1 | FileCheck --check-prefix=FROM %s
// RUN: %type-listing -nostdinc -m64 -Wcast-to-as %s 2>&1 | FileCheck --check-prefix=TO %s
#define AS1 __attribute__((address_space(1)))
#define AS2 __attribute__((address_space(2)))
int AS1 *p1;
int *p0;
_Static_assert(sizeof((int *)p1) == 8, "");
_Static_assert(sizeof((int AS2 *)p1) == 8, "");
_Static_assert(sizeof((int AS1 *)p1) == 8, "");
_Static_assert(sizeof((unsigned long)p1) == 8, "");
_Static_assert(sizeof((int AS1 *)p0) == 8, "");
_Static_assert(sizeof((int AS1 *)0) == 8, "");
// CHECK:      cast-address-space.c:8:24: warning: cast removes address space '<asn:1>' of expression
// CHECK-NEXT: cast-address-space.c:9:24: warning: cast between address spaces (<asn:1> -> <asn:2>)
// CHECK-NOT:  warning
// FROM:      cast-address-space.c:8:24: warning: cast removes address space '<asn:1>' of expression
// FROM-NEXT: cast-address-space.c:9:24: warning: cast between address spaces (<asn:1> -> <asn:2>)
// FROM-NEXT: cast-address-space.c:11:24: warning: cast removes address space '<asn:1>' of expression
// FROM-NOT:  warning
// TO:      cast-address-space.c:8:24: warning: cast removes address space '<asn:1>' of expression
// TO-NEXT: cast-address-space.c:9:24: warning: cast between address spaces (<asn:1> -> <asn:2>)
// TO-NEXT: cast-address-space.c:12:24: warning: cast adds address space '<asn:1>' to expression
// TO-NOT:  warning
