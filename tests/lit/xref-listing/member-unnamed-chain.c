// Looking up a member through a chain of 100000 structs, each holding the
// one before as an unnamed member, goes down the whole chain without
// taking the call stack.
// RUN: python3 -c "n = 100000; print('struct s0 { int x; } v0;'); [print('struct s%%d { struct s%%d; } v%%d;' %% (i, i - 1, i)) for i in range(1, n)]; print('struct top { struct s%%d; } t;' %% (n - 1)); print('void f(void) { t.x = 1; }')" > %t.c
// RUN: %xref-listing -nostdinc %t.c 2>&1 | FileCheck --match-full-lines %s
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:100002:16  f                -w-   v t                                struct top
// CHECK-NEXT:100002:17  f                -w-   m top.x                            int
