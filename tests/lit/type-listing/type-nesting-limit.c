// A chain of structs each holding the one before is examined from its last
// struct down; past the limit of 1000 nested examinations the run ends with
// an error instead of exhausting the stack. The variable, its struct and
// each member and struct below take one level each: 499 structs fit, with
// 500 the int member of the first struct is one too many.
// RUN: python3 -c "n = 499; print('struct s0 { int x; };'); [print('struct s%%d { struct s%%d m; };' %% (i, i - 1)) for i in range(1, n)]; print('struct s%%d v;' %% (n - 1))" > %t.fits.c
// RUN: sh -c '%type-listing -nostdinc %t.fits.c; echo "exit status $?"' 2>&1 | FileCheck --check-prefix=FITS --match-full-lines %s
// FITS:struct s498 [addressable] [toplevel] v;
// FITS-NEXT:exit status 0
// RUN: python3 -c "n = 500; print('struct s0 { int x; };'); [print('struct s%%d { struct s%%d m; };' %% (i, i - 1)) for i in range(1, n)]; print('struct s%%d v;' %% (n - 1))" > %t.deep.c
// RUN: sh -c '%type-listing -nostdinc %t.deep.c; echo "exit status $?"' 2>&1 | FileCheck --check-prefix=DEEP --match-full-lines %s
// DEEP:{{.*}}.deep.c:1:17: error: type too deeply nested
// DEEP-NEXT:exit status 1
