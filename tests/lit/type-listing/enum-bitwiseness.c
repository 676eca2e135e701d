// Enumerator values of restricted types: one restricted value among plain
// ones warns once and keeps the restricted type; two different restricted
// types are an error; values cast to the same restricted type agree.
// RUN: not %type-listing -nostdinc -Wbitwise %s 2>&1 | FileCheck %s --implicit-check-not=warning --implicit-check-not=error
#define force __attribute__((force))
typedef int __attribute__((bitwise)) be32;
typedef int __attribute__((bitwise)) le32;
enum mixed { M1 = (force be32)1, M2 = 2, M3 = 3 } m;
enum clash { C1 = (force be32)1, C2 = (force le32)2 } c;
enum same { S1 = (force be32)1, S2 = (force be32)2 } s;
// CHECK:      enum-bitwiseness.c:8:39: warning: mixed bitwiseness
// CHECK-NEXT: enum-bitwiseness.c:9:40: error: incompatible restricted type
// CHECK-NEXT: enum-bitwiseness.c:9:40:    expected: restricted be32
// CHECK-NEXT: enum-bitwiseness.c:9:40:         got: restricted le32
// CHECK-NEXT: restricted be32 enum mixed [addressable] [toplevel] m;
// CHECK-NEXT: bad type enum clash [addressable] [toplevel] c;
// CHECK-NEXT: restricted be32 enum same [addressable] [toplevel] s;
