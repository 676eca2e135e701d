// #include_next goes on after the directory where the current file was
// found: a/n.h and b/n.h each print their name and include the next n.h;
// c/n.h ends the chain; n.h of the current directory prints cwd_n.
// RUN: cd %S/Inputs/include-next && %token-listing -nostdinc -Ia -Ib -Ic angle.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=CHAIN %s
// A directory named twice by -I is searched once.
// RUN: cd %S/Inputs/include-next && %token-listing -nostdinc -Ia -Ia -Ib -Ic -Ib angle.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=CHAIN %s
// CHAIN:a_n
// CHAIN-NEXT:b_n
// CHAIN-NEXT:c_n
// CHAIN-NOT:{{.}}
//
// From the source file, which no search found, #include_next starts after
// the slot of the includer's directory, whatever an earlier #include left
// there: the current directory's n.h is not read again.
// RUN: cd %S/Inputs/include-next && %token-listing -nostdinc -Ia -Ib -Ic main-next.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=MAIN %s
// RUN: cd %S/Inputs/include-next && %token-listing -nostdinc -Ib -Ic main-next-only.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=ONLY %s
// MAIN:cwd_n
// MAIN-NEXT:a_n
// MAIN-NEXT:b_n
// MAIN-NEXT:c_n
// MAIN-NOT:{{.}}
// ONLY:b_n
// ONLY-NEXT:c_n
// ONLY-NOT:{{.}}
