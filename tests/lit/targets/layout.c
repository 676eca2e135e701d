// The layout of the C types on every machine, one row per target: byte
// order, plain char, __int128, the sizes and alignments that differ between
// targets, and the types of wchar_t, wint_t, size_t and ptrdiff_t. Some
// runs reach a record through another's data model (-m32, -m64).
// RUN: %type-listing -nostdinc --arch=arm -DARM %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=arm64 -DARM64 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=bfin -DBFIN %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=i386 -DI386 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=x86_64 -DX86_64 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=x86_64 -mx32 -DX32 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=riscv32 -DRISCV32 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=riscv64 -DRISCV64 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=sparc -DSPARC32 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=sparc --os=sunos -funsigned-char -DSPARC32_SUNOS %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=sparc64 -DSPARC64 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=ppc -DPPC32 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=ppc64 -DPPC64 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=mips -DMIPS32 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=mips64 -DMIPS64 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=nios2 -DNIOS2 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=s390 -DS390 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=s390x -DS390X %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=sh -DSH %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=nds32 -DNDS32 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=microblaze -DMICROBLAZE %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=h8300 -DH8300 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=xtensa -DXTENSA %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=openrisc -DOPENRISC %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=m68k -DM68K %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=alpha -DALPHA %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=riscv64 -m32 -DRISCV32 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=riscv -m64 -DRISCV64 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=sparc64 -m32 -DSPARC32 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=ppc64 -m32 -DPPC32 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=mips -m64 -DMIPS64 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=s390x -m32 -DS390 %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc --arch=s390 -m64 -DS390X %s 2>&1 | FileCheck --match-full-lines %s
#include "../Inputs/target-layout.h"

// Columns: big-endian, plain char unsigned, __int128; sizeof(long),
// _Alignof(long long), sizeof(void *), _Alignof(double), sizeof and
// _Alignof(long double); wchar_t, wint_t, size_t, ptrdiff_t.
#if defined ARM
EXPECT_TARGET(0, 1, 0, 4, 4, 4, 8, 8,  8,  unsigned int,   unsigned int, unsigned int,  int);
#elif defined ARM64
EXPECT_TARGET(0, 1, 1, 8, 8, 8, 8, 16, 16, unsigned int,   unsigned int, unsigned long, long);
#elif defined BFIN
EXPECT_TARGET(0, 0, 0, 4, 4, 4, 8, 16, 16, int,            unsigned int, unsigned int,  int);
#elif defined I386
EXPECT_TARGET(0, 0, 0, 4, 4, 4, 4, 12, 4,  long,           unsigned int, unsigned int,  int);
#elif defined X86_64
EXPECT_TARGET(0, 0, 1, 8, 8, 8, 8, 16, 16, int,            unsigned int, unsigned long, long);
#elif defined X32
EXPECT_TARGET(0, 0, 1, 4, 8, 4, 8, 16, 16, long,           unsigned int, unsigned int,  int);
#elif defined RISCV32
EXPECT_TARGET(0, 1, 0, 4, 4, 4, 8, 16, 16, int,            unsigned int, unsigned int,  int);
#elif defined RISCV64
EXPECT_TARGET(0, 1, 1, 8, 8, 8, 8, 16, 16, int,            unsigned int, unsigned long, long);
#elif defined SPARC32
EXPECT_TARGET(1, 0, 0, 4, 4, 4, 8, 8,  8,  int,            unsigned int, unsigned int,  int);
#elif defined SPARC32_SUNOS
EXPECT_TARGET(1, 0, 0, 4, 4, 4, 8, 16, 16, long,           long,         unsigned int,  int);
#elif defined SPARC64
EXPECT_TARGET(1, 0, 1, 8, 8, 8, 8, 16, 16, int,            unsigned int, unsigned long, long);
#elif defined PPC32
EXPECT_TARGET(1, 1, 0, 4, 4, 4, 8, 16, 16, long,           unsigned int, unsigned int,  int);
#elif defined PPC64
EXPECT_TARGET(1, 1, 1, 8, 8, 8, 8, 16, 16, int,            unsigned int, unsigned long, long);
#elif defined MIPS32
EXPECT_TARGET(1, 0, 0, 4, 4, 4, 8, 8,  8,  int,            unsigned int, unsigned int,  int);
#elif defined MIPS64
EXPECT_TARGET(1, 0, 1, 8, 8, 8, 8, 16, 16, int,            unsigned int, unsigned long, long);
#elif defined NIOS2
EXPECT_TARGET(0, 0, 0, 4, 4, 4, 8, 8,  8,  int,            unsigned int, unsigned int,  int);
#elif defined S390
EXPECT_TARGET(1, 1, 0, 4, 4, 4, 8, 8,  8,  int,            unsigned int, unsigned long, long);
#elif defined S390X
EXPECT_TARGET(1, 1, 1, 8, 8, 8, 8, 8,  8,  int,            unsigned int, unsigned long, long);
#elif defined SH
EXPECT_TARGET(0, 0, 0, 4, 4, 4, 8, 8,  8,  long,           unsigned int, unsigned int,  int);
#elif defined NDS32
EXPECT_TARGET(0, 0, 0, 4, 4, 4, 8, 8,  8,  unsigned int,   unsigned int, unsigned int,  int);
#elif defined MICROBLAZE
EXPECT_TARGET(1, 0, 0, 4, 4, 4, 8, 8,  8,  int,            unsigned int, unsigned int,  int);
#elif defined H8300
EXPECT_TARGET(1, 0, 0, 4, 4, 4, 8, 8,  8,  unsigned short, unsigned int, unsigned long, long);
#elif defined XTENSA
EXPECT_TARGET(1, 0, 0, 4, 4, 4, 8, 8,  8,  long,           unsigned int, unsigned int,  int);
#elif defined OPENRISC
EXPECT_TARGET(1, 0, 0, 4, 4, 4, 8, 8,  8,  unsigned int,   unsigned int, unsigned int,  int);
#elif defined M68K
EXPECT_TARGET(1, 0, 0, 4, 4, 4, 4, 12, 4,  long,           unsigned int, unsigned int,  int);
#elif defined ALPHA
EXPECT_TARGET(0, 0, 1, 8, 8, 8, 8, 8,  8,  int,            unsigned int, unsigned long, long);
#else
#error "no target row selected"
#endif

// CHECK: int [addressable] [toplevel] layout_checked;
