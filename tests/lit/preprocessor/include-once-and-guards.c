// A file with #pragma once is read once per run, also across the source
// files of one command line; a guarded file is not read again while its
// guard macro is defined, but is in the next source file, whose scope no
// longer holds the macro.
// RUN: cd %S/Inputs/include-once && %token-listing -nostdinc first.c second.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=ONCE %s
// ONCE:once_h
// ONCE-NEXT:guarded_h
// ONCE-NEXT:guarded_h
// ONCE-NOT:{{.}}
//
// "#pragma once" with more on its line is an ordinary pragma.
// RUN: cd %S/Inputs/include-once && %token-listing -nostdinc not-once.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=NOT-ONCE %s
// NOT-ONCE:not_once_h
// NOT-ONCE-NEXT:not_once_h
// NOT-ONCE-NOT:{{.}}
//
// After #undef of the guard macro the file is read again.
// RUN: cd %S/Inputs/include-once && %token-listing -nostdinc undef.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=UNDEF %s
// UNDEF:guarded_h
// UNDEF-NEXT:undefined_now
// UNDEF-NEXT:guarded_h
// UNDEF-NOT:{{.}}
//
// No guard: an #else group with tokens, a token after the #endif, or a
// guard macro the file never defines; each file is read every time.
// RUN: cd %S/Inputs/include-once && %token-listing -nostdinc given-up.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=GIVEN-UP %s
// GIVEN-UP:else_h_first
// GIVEN-UP-NEXT:else_h_again
// GIVEN-UP-NEXT:after_h_guarded
// GIVEN-UP-NEXT:after_h_outside
// GIVEN-UP-NEXT:after_h_outside
// GIVEN-UP-NEXT:undefined_h
// GIVEN-UP-NEXT:undefined_h
// GIVEN-UP-NOT:{{.}}
