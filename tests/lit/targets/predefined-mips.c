// The MIPS macros: "__mips" and the _MIPS_SZ macros carry bit sizes, and
// the byte order picks the EB or EL family.
// RUN: %token-listing -nostdinc -dM --arch=mips %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=MIPS32 %s
// RUN: %token-listing -nostdinc -dM --arch=mips64 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=MIPS64 %s
// RUN: %token-listing -nostdinc -dM --arch=mips32 -mlittle-endian %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=MIPSEL %s

// MIPS32: #define __pragma__
// MIPS32-NEXT: #define __mips__ 1
// MIPS32-NEXT: #define __mips 32
// MIPS32-NEXT: #define _MIPS_SZINT 32
// MIPS32-NEXT: #define _MIPS_SZLONG 32
// MIPS32-NEXT: #define _MIPS_SZPTR 32
// MIPS32-NEXT: #define _MIPSEB 1
// MIPS32-NEXT: #define __MIPSEB 1
// MIPS32-NEXT: #define __MIPSEB__ 1
// MIPS32-NEXT: #define __unix__ 1

// MIPS64: #define _LP64 1
// MIPS64-NEXT: #define __mips64 64
// MIPS64-NEXT: #define __mips__ 1
// MIPS64-NEXT: #define __mips 64
// MIPS64-NEXT: #define _MIPS_SZINT 32
// MIPS64-NEXT: #define _MIPS_SZLONG 64
// MIPS64-NEXT: #define _MIPS_SZPTR 64
// MIPS64-NEXT: #define _MIPSEB 1
// MIPS64-NEXT: #define __MIPSEB 1
// MIPS64-NEXT: #define __MIPSEB__ 1
// MIPS64-NEXT: #define __unix__ 1

// MIPSEL: #define _MIPS_SZPTR 32
// MIPSEL-NEXT: #define _MIPSEL 1
// MIPSEL-NEXT: #define __MIPSEL 1
// MIPSEL-NEXT: #define __MIPSEL__ 1
// MIPSEL-NEXT: #define __unix__ 1
