// A token can carry the position of a file whose end was passed: an empty
// argument made into a string takes the position where the last file read
// ended. Such a token does not give up that file's guard, so the file is
// read again once its guard macro is undefined, and in the next source file.
// RUN: cd %S/Inputs/include-once && %token-listing -nostdinc empty-string.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=UNDEF %s
// UNDEF:guarded_h
// UNDEF-NEXT:""
// UNDEF-NEXT:guarded_h
// UNDEF-NOT:{{.}}
//
// RUN: cd %S/Inputs/include-once && %token-listing -nostdinc empty-string-first.c guarded-only.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=NEXT-FILE %s
// NEXT-FILE:guarded_h
// NEXT-FILE-NEXT:""
// NEXT-FILE-NEXT:guarded_h
// NEXT-FILE-NOT:{{.}}
