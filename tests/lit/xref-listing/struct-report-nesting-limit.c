// Reporting a struct reports first the structs its members lead to, through
// pointers too. Past 2000 nested reports the run ends with an error instead
// of exhausting the stack: reporting the 2100 structs of this chain from
// s2099 down stops at s99, the 2001st.
// RUN: python3 -c "n = 2100; print('struct s0 { int x; };'); [print('struct s%%d { struct s%%d *m; };' %% (i, i - 1)) for i in range(1, n)]; print('struct s%%d v;' %% (n - 1))" > %t.c
// RUN: sh -c '%xref-listing -nostdinc %t.c > /dev/null; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK:{{.*}}.c:100:8: error: type too deeply nested
// CHECK-NEXT:exit status 1
