// The riscv macros: the base width, one macro per extension that -march=
// (or, without it, the record's rv32gc / rv64gc) gives, and the code model.
// RUN: %token-listing -nostdinc -dM --arch=riscv64 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=RV64 %s
// RUN: %token-listing -nostdinc -dM --arch=riscv64 -march=rv64gc %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=RV64 %s
// RUN: %token-listing -nostdinc -dM --arch=riscv32 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=RV32 %s
// RUN: %token-listing -nostdinc -dM --arch=riscv64 -fpic %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=PIC %s
// RUN: %token-listing -nostdinc -dM --arch=riscv64 -mcmodel=medany %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=MEDANY %s
// RUN: %token-listing -nostdinc -dM --arch=riscv64 -mcmodel=large %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=LARGE %s
// RUN: %token-listing -nostdinc -dM --arch=riscv64 -march=rv64g %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=RV64G %s
// RUN: %token-listing -nostdinc -dM --arch=riscv32 -march=rv32e %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=RV32E %s
// RUN: %token-listing -nostdinc -dM --arch=riscv32 -march=rv32imaf %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=RV32IMAF %s
// RUN: %token-listing -nostdinc -dM --arch=riscv64 -march=rv64ima %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=RV64IMA %s
// -march= applies to the target selected when it is read: before --arch=
// nothing reads it, and the record's own extensions apply.
// RUN: %token-listing -nostdinc -dM -march=rv64i --arch=riscv64 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=RV64 %s

// RV64: #define _LP64 1
// RV64-NEXT: #define __riscv 1
// RV64-NEXT: #define __riscv_xlen 64
// RV64-NEXT: #define __riscv_atomic 1
// RV64-NEXT: #define __riscv_compressed 1
// RV64-NEXT: #define __riscv_div 1
// RV64-NEXT: #define __riscv_flen 64
// RV64-NEXT: #define __riscv_fdiv 1
// RV64-NEXT: #define __riscv_fsqrt 1
// RV64-NEXT: #define __riscv_mul 1
// RV64-NEXT: #define __riscv_muldiv 1
// RV64-NEXT: #define __riscv_cmodel_medlow 1
// RV64-NEXT: #define __unix__ 1

// RV32: #define __pragma__
// RV32-NEXT: #define __riscv 1
// RV32-NEXT: #define __riscv_xlen 32
// RV32-NEXT: #define __riscv_atomic 1
// RV32-NEXT: #define __riscv_compressed 1
// RV32-NEXT: #define __riscv_div 1
// RV32-NEXT: #define __riscv_flen 64
// RV32-NEXT: #define __riscv_fdiv 1
// RV32-NEXT: #define __riscv_fsqrt 1
// RV32-NEXT: #define __riscv_mul 1
// RV32-NEXT: #define __riscv_muldiv 1
// RV32-NEXT: #define __riscv_cmodel_medlow 1
// RV32-NEXT: #define __unix__ 1

// PIC: #define __PIC__ 1
// PIC-NEXT: #define __riscv 1
// PIC: #define __riscv_muldiv 1
// PIC-NEXT: #define __riscv_cmodel_pic 1
// PIC-NEXT: #define __unix__ 1

// MEDANY: #define __riscv_muldiv 1
// MEDANY-NEXT: #define __riscv_cmodel_medany 1
// MEDANY-NEXT: #define __unix__ 1

// LARGE: #define __riscv_muldiv 1
// LARGE-NEXT: #define __unix__ 1

// RV64G: #define __riscv_xlen 64
// RV64G-NEXT: #define __riscv_atomic 1
// RV64G-NEXT: #define __riscv_div 1
// RV64G-NEXT: #define __riscv_flen 64

// RV32E: #define __riscv_xlen 32
// RV32E-NEXT: #define __riscv_32e 1
// RV32E-NEXT: #define __riscv_cmodel_medlow 1

// RV32IMAF: #define __riscv_xlen 32
// RV32IMAF-NEXT: #define __riscv_atomic 1
// RV32IMAF-NEXT: #define __riscv_div 1
// RV32IMAF-NEXT: #define __riscv_flen 32
// RV32IMAF-NEXT: #define __riscv_fdiv 1
// RV32IMAF-NEXT: #define __riscv_fsqrt 1
// RV32IMAF-NEXT: #define __riscv_mul 1
// RV32IMAF-NEXT: #define __riscv_muldiv 1
// RV32IMAF-NEXT: #define __riscv_cmodel_medlow 1

// RV64IMA: #define __riscv_xlen 64
// RV64IMA-NEXT: #define __riscv_atomic 1
// RV64IMA-NEXT: #define __riscv_div 1
// RV64IMA-NEXT: #define __riscv_mul 1
// RV64IMA-NEXT: #define __riscv_muldiv 1
// RV64IMA-NEXT: #define __riscv_cmodel_medlow 1
