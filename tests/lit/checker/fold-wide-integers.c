// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck --check-prefix=QUIET %s
// 128-bit constants fold exactly while their values have a 64-bit holding
// (signed within int64, unsigned within uint64); a result beyond it is not
// folded at all rather than wrapped at 64 bits, so no wrong size appears.
typedef __int128 i128;
typedef unsigned __int128 u128;
int exact1[(i128)3 * -5 == -15 ? 1 : 2];
int exact2[(u128)7 << 60 >> 60];
int exact3[(long)((i128)-6 / 4) + 3];
int exact4[((i128)-1 & 0xff) - 250];
int exact5[(int)((u128)0xffffffffffffffffULL % 10)];
// CHECK-DAG: int [addressable] [toplevel] exact1[1];
// CHECK-DAG: int [addressable] [toplevel] exact2[7];
// CHECK-DAG: int [addressable] [toplevel] exact3[2];
// CHECK-DAG: int [addressable] [toplevel] exact4[5];
// CHECK-DAG: int [addressable] [toplevel] exact5[5];
int product[(i128)0x100000000 * 0x100000000 != 0];
// CHECK-DAG: fold-wide-integers.c:[[@LINE-1]]:45: error: bad constant expression
int shifted[((u128)1 << 63 << 1) != 0];
// CHECK-DAG: fold-wide-integers.c:[[@LINE-1]]:34: error: bad constant expression
int widened[(i128)0xffffffffffffffffULL > 0];
// CHECK-DAG: fold-wide-integers.c:[[@LINE-1]]:41: error: bad constant expression
int converted[(u128)-1 > 0xffffffffffffffffULL];
// CHECK-DAG: fold-wide-integers.c:[[@LINE-1]]:24: error: bad constant expression
int negated[-(i128)(-9223372036854775807LL - 1) > 0];
// CHECK-DAG: fold-wide-integers.c:[[@LINE-1]]:49: error: bad constant expression
int divided[(i128)(-9223372036854775807LL - 1) / -1 > 0];
// CHECK-DAG: fold-wide-integers.c:[[@LINE-1]]:53: error: bad constant expression
// QUIET-NOT: overflow
