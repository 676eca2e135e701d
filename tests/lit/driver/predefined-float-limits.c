// The characteristics of float, double and long double that <float.h>
// reads, from each target's floating formats. On x86-64 every line is
// checked in both outputs, corvel's and the host compiler's.
// RUN: %token-listing -nostdinc -dM --arch=x86_64 %s 2>/dev/null | FileCheck --match-full-lines %s
// RUN: gcc -dM -E -x c /dev/null | FileCheck --match-full-lines %s
// CHECK-DAG:#define __DBL_DECIMAL_DIG__ 17
// CHECK-DAG:#define __DBL_DENORM_MIN__ ((double)4.94065645841246544176568792868221372e-324L)
// CHECK-DAG:#define __DBL_DIG__ 15
// CHECK-DAG:#define __DBL_EPSILON__ ((double)2.22044604925031308084726333618164062e-16L)
// CHECK-DAG:#define __DBL_HAS_DENORM__ 1
// CHECK-DAG:#define __DBL_HAS_INFINITY__ 1
// CHECK-DAG:#define __DBL_HAS_QUIET_NAN__ 1
// CHECK-DAG:#define __DBL_MANT_DIG__ 53
// CHECK-DAG:#define __DBL_MAX_10_EXP__ 308
// CHECK-DAG:#define __DBL_MAX_EXP__ 1024
// CHECK-DAG:#define __DBL_MAX__ ((double)1.79769313486231570814527423731704357e+308L)
// CHECK-DAG:#define __DBL_MIN_10_EXP__ (-307)
// CHECK-DAG:#define __DBL_MIN_EXP__ (-1021)
// CHECK-DAG:#define __DBL_MIN__ ((double)2.22507385850720138309023271733240406e-308L)
// CHECK-DAG:#define __DECIMAL_DIG__ 21
// CHECK-DAG:#define __FLT_DECIMAL_DIG__ 9
// CHECK-DAG:#define __FLT_DENORM_MIN__ 1.40129846432481707092372958328991613e-45F
// CHECK-DAG:#define __FLT_DIG__ 6
// CHECK-DAG:#define __FLT_EPSILON__ 1.19209289550781250000000000000000000e-7F
// CHECK-DAG:#define __FLT_EVAL_METHOD__ 0
// CHECK-DAG:#define __FLT_HAS_DENORM__ 1
// CHECK-DAG:#define __FLT_HAS_INFINITY__ 1
// CHECK-DAG:#define __FLT_HAS_QUIET_NAN__ 1
// CHECK-DAG:#define __FLT_MANT_DIG__ 24
// CHECK-DAG:#define __FLT_MAX_10_EXP__ 38
// CHECK-DAG:#define __FLT_MAX_EXP__ 128
// CHECK-DAG:#define __FLT_MAX__ 3.40282346638528859811704183484516925e+38F
// CHECK-DAG:#define __FLT_MIN_10_EXP__ (-37)
// CHECK-DAG:#define __FLT_MIN_EXP__ (-125)
// CHECK-DAG:#define __FLT_MIN__ 1.17549435082228750796873653722224568e-38F
// CHECK-DAG:#define __FLT_RADIX__ 2
// CHECK-DAG:#define __LDBL_DECIMAL_DIG__ 21
// CHECK-DAG:#define __LDBL_DENORM_MIN__ 3.64519953188247460252840593361941982e-4951L
// CHECK-DAG:#define __LDBL_DIG__ 18
// CHECK-DAG:#define __LDBL_EPSILON__ 1.08420217248550443400745280086994171e-19L
// CHECK-DAG:#define __LDBL_HAS_DENORM__ 1
// CHECK-DAG:#define __LDBL_HAS_INFINITY__ 1
// CHECK-DAG:#define __LDBL_HAS_QUIET_NAN__ 1
// CHECK-DAG:#define __LDBL_MANT_DIG__ 64
// CHECK-DAG:#define __LDBL_MAX_10_EXP__ 4932
// CHECK-DAG:#define __LDBL_MAX_EXP__ 16384
// CHECK-DAG:#define __LDBL_MAX__ 1.18973149535723176502126385303097021e+4932L
// CHECK-DAG:#define __LDBL_MIN_10_EXP__ (-4931)
// CHECK-DAG:#define __LDBL_MIN_EXP__ (-16381)
// CHECK-DAG:#define __LDBL_MIN__ 3.36210314311209350626267781732175260e-4932L
//
// long double follows the target's size and machine: a double on arm
// (64 bits), the x87 format in 96 bits on i386, the 68881's on m68k, two
// doubles on ppc32 and IEEE quad on riscv32. Constants are written with
// the digits of the widest format (x86 also has __float128); the x87 and
// the 68881 evaluate in their extended format.
// RUN: %token-listing -nostdinc -dM --arch=arm %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=ARM %s
// RUN: %token-listing -nostdinc -dM --arch=i386 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=I386 %s
// RUN: %token-listing -nostdinc -dM --arch=m68k %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=M68K %s
// RUN: %token-listing -nostdinc -dM --arch=ppc32 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=PPC32 %s
// RUN: %token-listing -nostdinc -dM --arch=riscv32 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=RISCV32 %s
// ARM-DAG:#define __DBL_MIN__ ((double)2.2250738585072014e-308L)
// ARM-DAG:#define __DECIMAL_DIG__ 17
// ARM-DAG:#define __FLT_EVAL_METHOD__ 0
// ARM-DAG:#define __FLT_MAX__ 3.4028234663852886e+38F
// ARM-DAG:#define __LDBL_DECIMAL_DIG__ 17
// ARM-DAG:#define __LDBL_DENORM_MIN__ 4.9406564584124654e-324L
// ARM-DAG:#define __LDBL_DIG__ 15
// ARM-DAG:#define __LDBL_EPSILON__ 2.2204460492503131e-16L
// ARM-DAG:#define __LDBL_MANT_DIG__ 53
// ARM-DAG:#define __LDBL_MAX_10_EXP__ 308
// ARM-DAG:#define __LDBL_MAX_EXP__ 1024
// ARM-DAG:#define __LDBL_MAX__ 1.7976931348623157e+308L
// ARM-DAG:#define __LDBL_MIN_10_EXP__ (-307)
// ARM-DAG:#define __LDBL_MIN_EXP__ (-1021)
// ARM-DAG:#define __LDBL_MIN__ 2.2250738585072014e-308L
// I386-DAG:#define __DBL_MIN__ ((double)2.22507385850720138309023271733240406e-308L)
// I386-DAG:#define __DECIMAL_DIG__ 21
// I386-DAG:#define __FLT_EVAL_METHOD__ 2
// I386-DAG:#define __FLT_MAX__ 3.40282346638528859811704183484516925e+38F
// I386-DAG:#define __LDBL_DECIMAL_DIG__ 21
// I386-DAG:#define __LDBL_DENORM_MIN__ 3.64519953188247460252840593361941982e-4951L
// I386-DAG:#define __LDBL_DIG__ 18
// I386-DAG:#define __LDBL_EPSILON__ 1.08420217248550443400745280086994171e-19L
// I386-DAG:#define __LDBL_MANT_DIG__ 64
// I386-DAG:#define __LDBL_MAX_10_EXP__ 4932
// I386-DAG:#define __LDBL_MAX_EXP__ 16384
// I386-DAG:#define __LDBL_MAX__ 1.18973149535723176502126385303097021e+4932L
// I386-DAG:#define __LDBL_MIN_10_EXP__ (-4931)
// I386-DAG:#define __LDBL_MIN_EXP__ (-16381)
// I386-DAG:#define __LDBL_MIN__ 3.36210314311209350626267781732175260e-4932L
// M68K-DAG:#define __DBL_MIN__ ((double)2.22507385850720138309e-308L)
// M68K-DAG:#define __DECIMAL_DIG__ 21
// M68K-DAG:#define __FLT_EVAL_METHOD__ 2
// M68K-DAG:#define __FLT_MAX__ 3.40282346638528859812e+38F
// M68K-DAG:#define __LDBL_DECIMAL_DIG__ 21
// M68K-DAG:#define __LDBL_DENORM_MIN__ 1.82259976594123730126e-4951L
// M68K-DAG:#define __LDBL_DIG__ 18
// M68K-DAG:#define __LDBL_EPSILON__ 1.08420217248550443401e-19L
// M68K-DAG:#define __LDBL_MANT_DIG__ 64
// M68K-DAG:#define __LDBL_MAX_10_EXP__ 4932
// M68K-DAG:#define __LDBL_MAX_EXP__ 16384
// M68K-DAG:#define __LDBL_MAX__ 1.18973149535723176502e+4932L
// M68K-DAG:#define __LDBL_MIN_10_EXP__ (-4931)
// M68K-DAG:#define __LDBL_MIN_EXP__ (-16382)
// M68K-DAG:#define __LDBL_MIN__ 1.68105157155604675313e-4932L
// PPC32-DAG:#define __DBL_MIN__ ((double)2.22507385850720138309023271733240e-308L)
// PPC32-DAG:#define __DECIMAL_DIG__ 33
// PPC32-DAG:#define __FLT_EVAL_METHOD__ 0
// PPC32-DAG:#define __FLT_MAX__ 3.40282346638528859811704183484517e+38F
// PPC32-DAG:#define __LDBL_DECIMAL_DIG__ 33
// PPC32-DAG:#define __LDBL_DENORM_MIN__ 4.94065645841246544176568792868221e-324L
// PPC32-DAG:#define __LDBL_DIG__ 31
// PPC32-DAG:#define __LDBL_EPSILON__ 4.94065645841246544176568792868221e-324L
// PPC32-DAG:#define __LDBL_MANT_DIG__ 106
// PPC32-DAG:#define __LDBL_MAX_10_EXP__ 308
// PPC32-DAG:#define __LDBL_MAX_EXP__ 1024
// PPC32-DAG:#define __LDBL_MAX__ 1.79769313486231580793728971405301e+308L
// PPC32-DAG:#define __LDBL_MIN_10_EXP__ (-291)
// PPC32-DAG:#define __LDBL_MIN_EXP__ (-968)
// PPC32-DAG:#define __LDBL_MIN__ 2.00416836000897277799610805135016e-292L
// RISCV32-DAG:#define __DBL_MIN__ ((double)2.22507385850720138309023271733240406e-308L)
// RISCV32-DAG:#define __DECIMAL_DIG__ 36
// RISCV32-DAG:#define __FLT_EVAL_METHOD__ 0
// RISCV32-DAG:#define __FLT_MAX__ 3.40282346638528859811704183484516925e+38F
// RISCV32-DAG:#define __LDBL_DECIMAL_DIG__ 36
// RISCV32-DAG:#define __LDBL_DENORM_MIN__ 6.47517511943802511092443895822764655e-4966L
// RISCV32-DAG:#define __LDBL_DIG__ 33
// RISCV32-DAG:#define __LDBL_EPSILON__ 1.92592994438723585305597794258492732e-34L
// RISCV32-DAG:#define __LDBL_MANT_DIG__ 113
// RISCV32-DAG:#define __LDBL_MAX_10_EXP__ 4932
// RISCV32-DAG:#define __LDBL_MAX_EXP__ 16384
// RISCV32-DAG:#define __LDBL_MAX__ 1.18973149535723176508575932662800702e+4932L
// RISCV32-DAG:#define __LDBL_MIN_10_EXP__ (-4931)
// RISCV32-DAG:#define __LDBL_MIN_EXP__ (-16381)
// RISCV32-DAG:#define __LDBL_MIN__ 3.36210314311209350626267781732175260e-4932L
