// The sparc macros: "sparc" outside the reserved names only in the GNU
// dialects, and the version macros with 8 on sparc32 and 9 on sparc64.
// RUN: %token-listing -nostdinc -dM --arch=sparc %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=SPARC32 %s
// RUN: %token-listing -nostdinc -dM --arch=sparc64 -m32 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=SPARC32 %s
// RUN: %token-listing -nostdinc -dM --arch=sparc64 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=SPARC64 %s
// RUN: %token-listing -nostdinc -dM --arch=sparc -std=c99 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=C99 %s
// RUN: %token-listing -nostdinc -dM --arch=sparc --os=sunos %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=SUNOS %s

// SPARC32: #define __pragma__
// SPARC32-NEXT: #define __sparc__ 1
// SPARC32-NEXT: #define __sparc 1
// SPARC32-NEXT: #define sparc 1
// SPARC32-NEXT: #define __sparc_v8__ 1
// SPARC32-NEXT: #define __sparcv8__ 1
// SPARC32-NEXT: #define __sparcv8 1
// SPARC32-NEXT: #define __unix__ 1

// SPARC64: #define _LP64 1
// SPARC64-NEXT: #define __sparc64__ 1
// SPARC64-NEXT: #define __arch64__ 1
// SPARC64-NEXT: #define __sparc__ 1
// SPARC64-NEXT: #define __sparc 1
// SPARC64-NEXT: #define sparc 1
// SPARC64-NEXT: #define __sparc_v9__ 1
// SPARC64-NEXT: #define __sparcv9__ 1
// SPARC64-NEXT: #define __sparcv9 1
// SPARC64-NEXT: #define __unix__ 1

// C99: #define __sparc 1
// C99-NEXT: #define __sparc_v8__ 1

// SUNOS: #define __SIZEOF_LONG_DOUBLE__ 16
// SUNOS: #define __sparcv8 1
// SUNOS: #define __sun__ 1
// SUNOS-NEXT: #define __sun 1
// SUNOS-NEXT: #define sun 1
// SUNOS-NEXT: #define __svr4__ 1
// SUNOS: #define __WCHAR_TYPE__ long
// SUNOS-NEXT: #define __WINT_MIN__ (-__WINT_MAX__ - 1)
// SUNOS-NEXT: #define __WINT_TYPE__ long
