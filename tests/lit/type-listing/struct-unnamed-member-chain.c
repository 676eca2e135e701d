// A chain of 100000 structs, each holding the one before as an unnamed
// member and each laid out as it comes: the qualifier of the outermost
// unnamed member reaches the innermost member, and looking that member up
// goes down the whole chain, neither on the call stack.
// RUN: python3 -c "n = 100000; print('struct s0 { int x; } v0;'); [print('struct s%%d { struct s%%d; } v%%d;' %% (i, i - 1, i)) for i in range(1, n)]; print('struct top { const struct s%%d; } t;' %% (n - 1)); print('int *p = &t.x;')" > %t.c
// RUN: %type-listing -nostdinc %t.c 2>&1 | FileCheck --match-full-lines %s
// CHECK:{{.*}}.c:100002:12: warning: incorrect type in initializer (different modifiers)
// CHECK-NEXT:{{.*}}.c:100002:12:    expected int *[addressable] [toplevel] p
// CHECK-NEXT:{{.*}}.c:100002:12:    got int const *
// CHECK:struct top [addressable] [toplevel] t;
// CHECK-NEXT:int *[addressable] [toplevel] p;
