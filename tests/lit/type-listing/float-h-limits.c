// REQUIRES: host-headers
// <float.h> from the host compiler reads its limits from predefined macros.
// On x86-64 with the host's headers, then on i386 (the x87 format in 96
// bits, evaluated in extended precision) with the same header.
// RUN: %type-listing %host-headers -std=c11 %s 2>&1 | FileCheck --match-full-lines --check-prefixes=CHECK,X86_64 %s
// RUN: %token-listing %host-headers -std=c11 -E %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=TEXT %s
// RUN: %type-listing --arch=i386 -gcc-base-dir %gcc-base-dir -std=c11 %s 2>&1 | FileCheck --match-full-lines --check-prefixes=CHECK,I386 %s
#include <float.h>

char mant_dig[FLT_MANT_DIG][DBL_MANT_DIG][LDBL_MANT_DIG];
char dig[FLT_DIG][DBL_DIG][LDBL_DIG];
char decimal_dig[DECIMAL_DIG][FLT_DECIMAL_DIG][DBL_DECIMAL_DIG][LDBL_DECIMAL_DIG];
char min_exp[-FLT_MIN_EXP][-DBL_MIN_EXP], ldbl_min_exp[-LDBL_MIN_EXP];
char min_10_exp[-FLT_MIN_10_EXP][-DBL_MIN_10_EXP][-LDBL_MIN_10_EXP];
char max_exp[FLT_MAX_EXP][DBL_MAX_EXP], ldbl_max_exp[LDBL_MAX_EXP];
char max_10_exp[FLT_MAX_10_EXP][DBL_MAX_10_EXP][LDBL_MAX_10_EXP];
char radix_and_evaluation[FLT_RADIX][FLT_EVAL_METHOD + 1];
char subnormals[FLT_HAS_SUBNORM][DBL_HAS_SUBNORM][LDBL_HAS_SUBNORM];
// CHECK:char [addressable] [toplevel] mant_dig[24][53][64];
// CHECK-NEXT:char [addressable] [toplevel] dig[6][15][18];
// CHECK-NEXT:char [addressable] [toplevel] decimal_dig[21][9][17][21];
// CHECK-NEXT:char [addressable] [toplevel] min_exp[125][1021];
// CHECK-NEXT:char [addressable] [toplevel] ldbl_min_exp[16381];
// CHECK-NEXT:char [addressable] [toplevel] min_10_exp[37][307][4931];
// CHECK-NEXT:char [addressable] [toplevel] max_exp[128][1024];
// CHECK-NEXT:char [addressable] [toplevel] ldbl_max_exp[16384];
// CHECK-NEXT:char [addressable] [toplevel] max_10_exp[38][308][4932];
// X86_64-NEXT:char [addressable] [toplevel] radix_and_evaluation[2][1];
// I386-NEXT:char [addressable] [toplevel] radix_and_evaluation[2][3];
// CHECK-NEXT:char [addressable] [toplevel] subnormals[1][1][1];

// The constants are exact: each one folds to the value written in binary.
char largest[FLT_MAX == 0x1.fffffep127f && DBL_MAX == 0x1.fffffffffffffp1023 &&
             LDBL_MAX == 0x1.fffffffffffffffep16383L];
char epsilons[FLT_EPSILON == 0x1p-23f && DBL_EPSILON == 0x1p-52 && LDBL_EPSILON == 0x1p-63L];
char least_normal[FLT_MIN == 0x1p-126f && DBL_MIN == 0x1p-1022 && LDBL_MIN == 0x1p-16382L];
char least_subnormal[FLT_TRUE_MIN == 0x1p-149f && DBL_TRUE_MIN == 0x1p-1074 &&
                     LDBL_TRUE_MIN == 0x1p-16445L];
// CHECK-NEXT:char [addressable] [toplevel] largest[1];
// CHECK-NEXT:char [addressable] [toplevel] epsilons[1];
// CHECK-NEXT:char [addressable] [toplevel] least_normal[1];
// CHECK-NEXT:char [addressable] [toplevel] least_subnormal[1];

float f[] = { FLT_MAX, FLT_MIN, FLT_EPSILON, FLT_TRUE_MIN };
double d[] = { DBL_MAX, DBL_MIN };
long double l[] = { LDBL_MAX, LDBL_TRUE_MIN };
// TEXT:float f[] = { 3.40282346638528859811704183484516925e+38F, 1.17549435082228750796873653722224568e-38F, 1.19209289550781250000000000000000000e-7F, 1.40129846432481707092372958328991613e-45F };
// TEXT-NEXT:double d[] = { ((double)1.79769313486231570814527423731704357e+308L), ((double)2.22507385850720138309023271733240406e-308L) };
// TEXT-NEXT:long double l[] = { 1.18973149535723176502126385303097021e+4932L, 3.64519953188247460252840593361941982e-4951L };
// CHECK-NEXT:float [addressable] [toplevel] f[4];
// CHECK-NEXT:double [addressable] [toplevel] d[2];
// CHECK-NEXT:long double [addressable] [toplevel] l[2];
// CHECK-NOT:{{.}}
