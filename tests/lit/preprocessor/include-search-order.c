// Where #include looks, by form and by option. Each header h.h prints the
// name of its directory: cwd_h, src_h, a_h or b_h.
//
// A quoted name starts in the including file's directory (src/ for
// src/quoted.c, also when it is named ./src/quoted.c; the current directory
// for top.c), then the -I directories in command-line order.
// RUN: cd %S/Inputs/include-search && %token-listing -nostdinc -Ia -Ib src/quoted.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=SRC %s
// RUN: cd %S/Inputs/include-search && %token-listing -nostdinc -Ia -Ib ./src/quoted.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=SRC %s
// RUN: cd %S/Inputs/include-search && %token-listing -nostdinc -Ia -Ib top.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=CWD %s
//
// A name in angle brackets skips the including file's directory.
// RUN: cd %S/Inputs/include-search && %token-listing -nostdinc -Ia -Ib src/angle.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=A %s
// RUN: cd %S/Inputs/include-search && %token-listing -nostdinc -Ib -Ia src/angle.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=B %s
//
// -I- : quoted names no longer look in the includer's directory, and names
// in angle brackets skip the -I directories given before it.
// RUN: cd %S/Inputs/include-search && %token-listing -nostdinc -Ia -I- -Ib src/quoted.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=A %s
// RUN: cd %S/Inputs/include-search && %token-listing -nostdinc -Ib -I- -Ia src/quoted.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=B %s
// RUN: cd %S/Inputs/include-search && %token-listing -nostdinc -Ia -I- -Ib src/angle.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=B %s
//
// -I directories come before -isystem ones, and both before -idirafter
// ones, whatever the order on the command line.
// RUN: cd %S/Inputs/include-search && %token-listing -nostdinc -isystem b -Ia src/angle.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=A %s
// RUN: cd %S/Inputs/include-search && %token-listing -nostdinc -isystem a -Ib src/angle.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=B %s
// RUN: cd %S/Inputs/include-search && %token-listing -nostdinc -idirafter a -isystem b src/angle.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=B %s
// RUN: cd %S/Inputs/include-search && %token-listing -nostdinc -idirafter b src/angle.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=B %s
//
// SRC:src_h
// SRC-NOT:{{.}}
// CWD:cwd_h
// CWD-NOT:{{.}}
// A:a_h
// A-NOT:{{.}}
// B:b_h
// B-NOT:{{.}}
