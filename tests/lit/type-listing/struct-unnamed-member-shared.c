// Each union of the chain holds the one before twice as unnamed members, so
// the innermost one is reached along 2^59 paths: the qualifier of the
// outermost unnamed member and the lookup of a missing member each visit
// every union once instead of once per path.
// RUN: python3 -c "n = 60; print('union a0 { int x; };'); [print('union a%%d { union a%%d; union a%%d; };' %% (i, i - 1, i - 1)) for i in range(1, n)]; print('struct top { volatile union a%%d; } t;' %% (n - 1)); print('int *p = &t.x;'); print('int z = t.nope;')" > %t.c
// RUN: not %type-listing -nostdinc %t.c 2>&1 | FileCheck --match-full-lines %s
// CHECK:{{.*}}.c:62:12: warning: incorrect type in initializer (different modifiers)
// CHECK-NEXT:{{.*}}.c:62:12:    expected int *[addressable] [toplevel] p
// CHECK-NEXT:{{.*}}.c:62:12:    got int volatile *
// CHECK-NEXT:{{.*}}.c:63:10: error: no member 'nope' in struct top
// CHECK-NEXT:struct top [addressable] [toplevel] t;
// CHECK-NEXT:int *[addressable] [toplevel] p;
// CHECK-NEXT:int [addressable] [toplevel] z;
