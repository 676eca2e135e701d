// The macros of the architectures with a single record; the ones that
// name the byte order follow -mbig-endian and -mlittle-endian.
// RUN: %token-listing -nostdinc -dM --arch=nios2 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=NIOS2 %s
// RUN: %token-listing -nostdinc -dM --arch=nios2 -mbig-endian %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=NIOS2-BE %s
// RUN: %token-listing -nostdinc -dM --arch=sh %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=SH %s
// RUN: %token-listing -nostdinc -dM --arch=nds32 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=NDS32 %s
// RUN: %token-listing -nostdinc -dM --arch=nds32 -mbig-endian %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=NDS32-BE %s
// RUN: %token-listing -nostdinc -dM --arch=microblaze %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=MICROBLAZE %s
// RUN: %token-listing -nostdinc -dM --arch=microblaze -mlittle-endian %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=MICROBLAZE-LE %s
// RUN: %token-listing -nostdinc -dM --arch=h8300 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=H8300 %s
// RUN: %token-listing -nostdinc -dM --arch=xtensa %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=XTENSA %s
// RUN: %token-listing -nostdinc -dM --arch=openrisc %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=OPENRISC %s
// RUN: %token-listing -nostdinc -dM --arch=m68k %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=M68K %s
// RUN: %token-listing -nostdinc -dM --arch=alpha %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=ALPHA %s

// NIOS2: #define __pragma__
// NIOS2-NEXT: #define __NIOS2 1
// NIOS2-NEXT: #define __NIOS2__ 1
// NIOS2-NEXT: #define __nios2 1
// NIOS2-NEXT: #define __nios2__ 1
// NIOS2-NEXT: #define __nios2_little_endian 1
// NIOS2-NEXT: #define __nios2_little_endian__ 1
// NIOS2-NEXT: #define __unix__ 1

// NIOS2-BE: #define __nios2__ 1
// NIOS2-BE-NEXT: #define __nios2_big_endian 1
// NIOS2-BE-NEXT: #define __nios2_big_endian__ 1
// NIOS2-BE-NEXT: #define __unix__ 1

// SH: #define __pragma__
// SH-NEXT: #define __SH4__ 1
// SH-NEXT: #define __sh__ 1
// SH-NEXT: #define __unix__ 1

// NDS32: #define __pragma__
// NDS32-NEXT: #define __NDS32__ 1
// NDS32-NEXT: #define __nds32__ 1
// NDS32-NEXT: #define __NDS32_EL__ 1
// NDS32-NEXT: #define __unix__ 1

// NDS32-BE: #define __nds32__ 1
// NDS32-BE-NEXT: #define __NDS32_EB__ 1

// MICROBLAZE: #define __pragma__
// MICROBLAZE-NEXT: #define __MICROBLAZE__ 1
// MICROBLAZE-NEXT: #define __microblaze__ 1
// MICROBLAZE-NEXT: #define __MICROBLAZEEB__ 1
// MICROBLAZE-NEXT: #define __unix__ 1

// MICROBLAZE-LE: #define __microblaze__ 1
// MICROBLAZE-LE-NEXT: #define __MICROBLAZEEL__ 1

// H8300: #define __pragma__
// H8300-NEXT: #define __H8300H__ 1
// H8300-NEXT: #define __unix__ 1

// XTENSA: #define __pragma__
// XTENSA-NEXT: #define __XTENSA__ 1
// XTENSA-NEXT: #define __xtensa__ 1
// XTENSA-NEXT: #define __unix__ 1

// OPENRISC: #define __pragma__
// OPENRISC-NEXT: #define __OR1K__ 1
// OPENRISC-NEXT: #define __or1k__ 1
// OPENRISC-NEXT: #define __unix__ 1

// M68K: #define __pragma__
// M68K-NEXT: #define __m68k__ 1
// M68K-NEXT: #define __unix__ 1

// ALPHA: #define _LP64 1
// ALPHA-NEXT: #define __alpha__ 1
// ALPHA-NEXT: #define __alpha 1
// ALPHA-NEXT: #define __unix__ 1
