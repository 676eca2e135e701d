int a, b;
void f(void) { a = b; }
void g(void) { b = 1; }
// -e lists what the index holds at a place of a file, -l every use of the
// symbols found there; empty pieces of the place are skipped and a fourth
// number is ignored.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/x.c && cp %S/Inputs/other-use.c %t/y.c
// RUN: cd %t && %refbank add -nostdinc x.c y.c
// RUN: cd %t && %refbank search -f '%%f:%%l:%%c %%n %%m' -e x.c:2 | FileCheck --match-full-lines --check-prefix=LINE %s
// RUN: cd %t && %refbank search -f '%%f:%%l:%%c %%n %%m' -e x.c::2 | FileCheck --match-full-lines --check-prefix=LINE %s
// RUN: cd %t && %refbank search -f '%%f:%%l:%%c %%n %%m' -e x.c:2:20 | FileCheck --match-full-lines --check-prefix=PLACE %s
// RUN: cd %t && %refbank search -f '%%f:%%l:%%c %%n %%m' -e x.c:2:20:99 | FileCheck --match-full-lines --check-prefix=PLACE %s
// RUN: cd %t && %refbank search -f '%%l' --explain x.c | FileCheck --match-full-lines --check-prefix=FILE %s
// RUN: cd %t && %refbank search -f '%%f:%%l:%%c %%n %%m' -l x.c:2:20 | FileCheck --match-full-lines --check-prefix=USES %s
// RUN: cd %t && %refbank search -f '%%f:%%l:%%c %%n %%m' -m w -l x.c:3:16 | FileCheck --match-full-lines --check-prefix=USESW %s
// LINE:x.c:2:6 f def
// LINE-NEXT:x.c:2:16 a -w-
// LINE-NEXT:x.c:2:20 b -r-
// LINE-NOT:{{.}}
// PLACE:x.c:2:20 b -r-
// PLACE-NOT:{{.}}
// FILE:1
// FILE-NEXT:1
// FILE-NEXT:2
// FILE-NEXT:2
// FILE-NEXT:2
// FILE-NEXT:3
// FILE-NEXT:3
// FILE-NOT:{{.}}
// USES:x.c:1:8 b def
// USES-NEXT:x.c:2:20 b -r-
// USES-NEXT:x.c:3:16 b -w-
// USES:y.c:2:16 b -m-
// USES-NOT:{{.}}
// USESW:x.c:3:16 b -w-
// USESW:y.c:2:16 b -m-
// USESW-NOT:{{.}}
