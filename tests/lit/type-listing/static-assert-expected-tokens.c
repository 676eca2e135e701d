// A static assertion missing one of its tokens reports it; the next
// declaration is still parsed.
// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s --implicit-check-not=error
_Static_assert 1;
_Static_assert(1, "m" ;
_Static_assert(1, "m") int;
int after;
// CHECK:      static-assert-expected-tokens.c:4:16: error: Expected ( after _Static_assert
// CHECK-NEXT: static-assert-expected-tokens.c:4:16: error: got 1
// CHECK-NEXT: static-assert-expected-tokens.c:5:23: error: Expected ) after diagnostic message in _Static_assert
// CHECK-NEXT: static-assert-expected-tokens.c:5:23: error: got ;
// CHECK-NEXT: static-assert-expected-tokens.c:6:24: error: Expected ; after _Static_assert()
// CHECK-NEXT: static-assert-expected-tokens.c:6:24: error: got int
// CHECK-NEXT: int [addressable] [toplevel] after;
