// A file with #pragma once is read once per source file; a guarded file is
// not read again while its guard macro is defined. The next source file of
// the command line reads both again, as it would alone.
// RUN: cd %S/Inputs/include-once && %token-listing -nostdinc first.c second.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=ONCE %s
// ONCE:once_h
// ONCE-NEXT:guarded_h
// ONCE-NEXT:once_h
// ONCE-NEXT:guarded_h
// ONCE-NOT:{{.}}
//
// An -include file is read at start-up, before every source file, so a
// source file does not read it again after #pragma once or its guard.
// RUN: cd %S/Inputs/include-once && %token-listing -nostdinc -include once.h -include guarded.h first.c second.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=STARTUP %s
// STARTUP:once_h
// STARTUP-NEXT:guarded_h
// STARTUP-NOT:{{.}}
//
// A file that defines a guard macro before including its header reads the
// header all the same (it gives no tokens, but its warnings), as it would
// alone, even after another source file read that header.
// RUN: cd %S/Inputs/include-once && %token-listing -nostdinc reads-no-newline.c defines-guard.c 2>&1 | FileCheck --match-full-lines --check-prefix=DEFINED %s
// DEFINED:reads-no-newline.c: note: in included file:
// DEFINED-NEXT:no-newline.h:4:6: warning: no newline at end of file
// DEFINED-NEXT:no_newline_h
// DEFINED-NEXT:defines-guard.c: note: in included file:
// DEFINED-NEXT:no-newline.h:4:6: warning: no newline at end of file
// DEFINED-NOT:no_newline_h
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
