// The PowerPC macros; both records keep the 128-bit long double, so both
// say so.
// RUN: %token-listing -nostdinc -dM --arch=ppc %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=PPC32 %s
// RUN: %token-listing -nostdinc -dM --arch=powerpc64 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=PPC64 %s
// RUN: %token-listing -nostdinc -dM --arch=ppc -mlittle-endian %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=LE %s

// PPC32: #define __pragma__
// PPC32-NEXT: #define __powerpc__ 1
// PPC32-NEXT: #define __powerpc 1
// PPC32-NEXT: #define __ppc__ 1
// PPC32-NEXT: #define __PPC__ 1
// PPC32-NEXT: #define __PPC 1
// PPC32-NEXT: #define _ARCH_PPC 1
// PPC32-NEXT: #define _BIG_ENDIAN 1
// PPC32-NEXT: #define __LONGDOUBLE128 1
// PPC32-NEXT: #define __LONG_DOUBLE_128__ 1
// PPC32-NEXT: #define __unix__ 1

// PPC64: #define _LP64 1
// PPC64-NEXT: #define __powerpc64__ 1
// PPC64-NEXT: #define __ppc64__ 1
// PPC64-NEXT: #define __PPC64__ 1
// PPC64-NEXT: #define _ARCH_PPC64 1
// PPC64-NEXT: #define __powerpc__ 1
// PPC64-NEXT: #define __powerpc 1
// PPC64-NEXT: #define __ppc__ 1
// PPC64-NEXT: #define __PPC__ 1
// PPC64-NEXT: #define __PPC 1
// PPC64-NEXT: #define _ARCH_PPC 1
// PPC64-NEXT: #define _BIG_ENDIAN 1
// PPC64-NEXT: #define __LONGDOUBLE128 1
// PPC64-NEXT: #define __LONG_DOUBLE_128__ 1
// PPC64-NEXT: #define __unix__ 1

// LE: #define __LITTLE_ENDIAN__ 1
// LE: #define _ARCH_PPC 1
// LE-NEXT: #define __LONGDOUBLE128 1
