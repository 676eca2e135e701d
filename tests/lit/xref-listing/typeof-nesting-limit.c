// A typeof is resolved by walking its expression, which may cast to a
// typedef of another typeof, and so on down a chain of typedefs. 1000
// typeofs resolve, one inside the other; past that the run ends with an
// error instead of exhausting the stack: resolving the chain of 1100 from
// T1099 down stops at T99, the 1001st, declared on line 100. The quiet
// look at an initializer entry's type keeps the same limit.
// RUN: python3 -c "n = 1001; print('typedef long T0;'); [print('typedef __typeof__((T%%d)0) T%%d;' %% (i - 1, i)) for i in range(1, n)]; print('T%%d v;' %% (n - 1))" > %t.fits.c
// RUN: %xref-listing -nostdinc %t.fits.c 2>&1 | FileCheck --match-full-lines --check-prefix=FITS %s
// FITS:1002:7                    def   v v                                long
// RUN: python3 -c "n = 1100; print('typedef long T0;'); [print('typedef __typeof__((T%%d)0) T%%d;' %% (i - 1, i)) for i in range(1, n)]; print('T%%d v;' %% (n - 1))" > %t.c
// RUN: sh -c '%xref-listing -nostdinc %t.c > /dev/null; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK:{{.*}}.c:100:19: error: type too deeply nested
// CHECK-NEXT:exit status 1
// RUN: python3 -c "n = 1100; print('typedef long T0;'); [print('typedef __typeof__((T%%d)0) T%%d;' %% (i - 1, i)) for i in range(1, n)]; print('struct s { int a; } v = { (T%%d)0 };' %% (n - 1))" > %t.quiet.c
// RUN: sh -c '%xref-listing -nostdinc %t.quiet.c > /dev/null; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=QUIET %s
// QUIET:{{.*}}.c:100:19: error: type too deeply nested
// QUIET-NEXT:exit status 1
