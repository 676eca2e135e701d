// The architecture macros of the built-in targets, one run per case.
// RUN: %token-listing -nostdinc -dM -mcmodel=large %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=ARM64-LARGE %s
// RUN: %token-listing -nostdinc -dM -mcmodel=tiny %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=ARM64-TINY %s
// RUN: %token-listing -nostdinc -dM -mcmodel=kernel %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=ARM64-NO-CMODEL %s
// RUN: %token-listing -nostdinc -dM -mbig-endian %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=ARM64-BE %s
// RUN: %token-listing -nostdinc -dM --arch=arm %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=ARM-SOFT %s
// RUN: %token-listing -nostdinc -dM --arch=arm -mfloat-abi=softfp %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=ARM-SOFTFP %s
// RUN: %token-listing -nostdinc -dM --arch=arm -mfloat-abi=hard %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=ARM-HARD %s
// RUN: %token-listing -nostdinc -dM --arch=bfin %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=BFIN %s
// RUN: %token-listing -nostdinc -dM --arch=x86_64 -m32 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=I386 %s
// RUN: %token-listing -nostdinc -dM --arch=x86_64 -mx32 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=X32 %s
// ARM64-LARGE:#define __AARCH64EL__ 1
// ARM64-LARGE-NEXT:#define __AARCH64_CMODEL_LARGE__ 1
// ARM64-TINY:#define __AARCH64EL__ 1
// ARM64-TINY-NEXT:#define __AARCH64_CMODEL_TINY__ 1
// ARM64-NO-CMODEL:#define __AARCH64EL__ 1
// ARM64-NO-CMODEL-NEXT:#define __unix__ 1
// ARM64-BE:#define __BIG_ENDIAN__ 1
// ARM64-BE-NEXT:#define __BYTE_ORDER__ __ORDER_BIG_ENDIAN__
// ARM64-BE:#define __aarch64__ 1
// ARM64-BE-NEXT:#define __AARCH64EB__ 1
// ARM-SOFT:#define __arm__ 1
// ARM-SOFT-NEXT:#define __VFP_FP__ 1
// ARM-SOFT-NEXT:#define __SOFTFP__ 1
// ARM-SOFT-NEXT:#define __ARM_PCS 1
// ARM-SOFT-NEXT:#define __ARMEL__ 1
// ARM-SOFTFP:#define __VFP_FP__ 1
// ARM-SOFTFP-NEXT:#define __ARM_PCS 1
// ARM-SOFTFP-NEXT:#define __ARMEL__ 1
// ARM-HARD:#define __VFP_FP__ 1
// ARM-HARD-NEXT:#define __ARM_PCS_VFP 1
// ARM-HARD-NEXT:#define __ARMEL__ 1
// BFIN:#define __PRAGMA_REDEFINE_EXTNAME 1
// BFIN-NEXT:#define __extension__
// BFIN-NEXT:#define __pragma__
// BFIN-NEXT:#define __BFIN__ 1
// BFIN-NEXT:#define __bfin__ 1
// I386:#define __pragma__
// I386-NEXT:#define __i386__ 1
// I386-NEXT:#define __i386 1
// I386-NEXT:#define i386 1
// I386:#define __WCHAR_TYPE__ long
// X32:#define __pragma__
// X32-NEXT:#define __ILP32__ 1
// X32-NEXT:#define _ILP32 1
// X32-NEXT:#define __x86_64__ 1
// X32-NEXT:#define __x86_64 1
// X32-NEXT:#define __amd64__ 1
// X32-NEXT:#define __amd64 1
// X32:#define __WCHAR_TYPE__ long
