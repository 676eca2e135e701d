struct S { int f; } s;
int v, *p;
void g(void) { s.f = v; *p = sizeof v; v += 1; }
// -k takes the first letter, lowered; -m takes one letter for three, three
// letters, or "def"; "---" selects rows whose mode is 0.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/x.c
// RUN: cd %t && %refbank add -nostdinc x.c
// RUN: cd %t && %refbank search -k Function -f '%%n %%k %%m' | FileCheck --match-full-lines --check-prefix=KF %s
// RUN: cd %t && %refbank search -k s -f '%%n %%k %%m' | FileCheck --match-full-lines --check-prefix=KS %s
// RUN: cd %t && %refbank search -k m -f '%%n %%k %%m' | FileCheck --match-full-lines --check-prefix=KM %s
// RUN: cd %t && %refbank search -m def -k v -f '%%n %%m' | FileCheck --match-full-lines --check-prefix=DEF %s
// RUN: cd %t && %refbank search -m w -f '%%n %%m %%c' | FileCheck --match-full-lines --check-prefix=W %s
// RUN: cd %t && %refbank search -m r -f '%%n %%m %%c' | FileCheck --match-full-lines --check-prefix=R %s
// RUN: cd %t && %refbank search -m - -f '%%n %%m %%c' | FileCheck --match-full-lines --check-prefix=NONE %s
// RUN: cd %t && %refbank search -m --- -f '%%n %%m %%c' | FileCheck --match-full-lines --check-prefix=NONE %s
// RUN: cd %t && %refbank search -m --w -f '%%n %%m %%c' | FileCheck --match-full-lines --check-prefix=PW %s
// RUN: cd %t && %refbank search -m -m- -f '%%n %%m %%c' | FileCheck --match-full-lines --check-prefix=VM %s
// KF:g f def
// KF-NOT:{{.}}
// KS:S s def
// KS-NOT:{{.}}
// KM:S.f m def
// KM-NEXT:S.f m -w-
// KM-NOT:{{.}}
// DEF:s def
// DEF-NEXT:v def
// DEF-NEXT:p def
// DEF-NOT:{{.}}
// W:s -w- 16
// W-NEXT:S.f -w- 17
// W-NEXT:v -m- 40
// W-NOT:{{.}}
// R:v -r- 22
// R-NEXT:v -m- 40
// R-NOT:{{.}}
// NONE:v --- 37
// NONE-NOT:{{.}}
// PW:p --w 26
// PW-NOT:{{.}}
// VM:v -m- 40
// VM-NOT:{{.}}
