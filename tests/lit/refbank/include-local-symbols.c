int g;
void f(int p) { int l = p; g = l; }
// Local symbols give rows only with --include-local-syms, with the function
// as their context.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/x.c
// RUN: cd %t && %refbank -D plain.sqlite add -nostdinc x.c
// RUN: cd %t && %refbank -D plain.sqlite search -f '%%n %%m %%C' | FileCheck --match-full-lines --check-prefix=PLAIN %s
// RUN: cd %t && %refbank -D local.sqlite add --include-local-syms -nostdinc x.c
// RUN: cd %t && %refbank -D local.sqlite search -f '%%n %%m %%C %%c' | FileCheck --match-full-lines --check-prefix=LOCAL %s
// PLAIN:g def
// PLAIN-NEXT:f def
// PLAIN-NEXT:g -w- f
// PLAIN-NOT:{{.}}
// LOCAL:g def  5
// LOCAL-NEXT:f def  6
// LOCAL-NEXT:p def f {{[0-9]+}}
// LOCAL-NEXT:l -w- f 21
// LOCAL-NEXT:l def f 21
// LOCAL-NEXT:p -r- f 25
// LOCAL-NEXT:g -w- f 28
// LOCAL-NEXT:l -r- f 32
// LOCAL-NOT:{{.}}
