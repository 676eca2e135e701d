// Bit builtins on constants fold at expansion; their calls are integer
// constant expressions, so they size arrays and pass static assertions.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// CHECK-NOT: error
int clz0[__builtin_clz(0)];
int clzll0[__builtin_clzll(0)];
int clz1[__builtin_clz(1)];
int clzl1[__builtin_clzl(1)];
int ctz8[__builtin_ctz(8)];
int ctz0[__builtin_ctz(0)];
int ctzll0[__builtin_ctzll(0)];
int ffs0[__builtin_ffs(0) + 1];
int ffs8[__builtin_ffs(8)];
int ffsll40[__builtin_ffsll(1LL << 40)];
int clrsb0[__builtin_clrsb(0)];
int clrsbm1[__builtin_clrsb(-1)];
int clrsb1[__builtin_clrsb(1)];
int clrsbllm1[__builtin_clrsbll(-1)];
int pop_ff[__builtin_popcount(0xff)];
int pop_m1[__builtin_popcount(-1)];
int popll[__builtin_popcountll(~0ULL)];
int parity7[__builtin_parity(7)];
int parity3[__builtin_parity(3) + 1];
int bswap16[__builtin_bswap16(0x1234)];
_Static_assert(__builtin_bswap32(0x12345678) == 0x78563412, "bswap32");
_Static_assert(__builtin_bswap64(0x0102030405060708ULL) == 0x0807060504030201ULL, "bswap64");
_Static_assert(__builtin_isdigit('0') && __builtin_isdigit('9'), "digits");
_Static_assert(!__builtin_isdigit('/') && !__builtin_isdigit(':'), "around the digits");
// CHECK: int [addressable] [toplevel] clz0[32];
// CHECK-NEXT: int [addressable] [toplevel] clzll0[64];
// CHECK-NEXT: int [addressable] [toplevel] clz1[31];
// CHECK-NEXT: int [addressable] [toplevel] clzl1[63];
// CHECK-NEXT: int [addressable] [toplevel] ctz8[3];
// CHECK-NEXT: int [addressable] [toplevel] ctz0[32];
// CHECK-NEXT: int [addressable] [toplevel] ctzll0[64];
// CHECK-NEXT: int [addressable] [toplevel] ffs0[1];
// CHECK-NEXT: int [addressable] [toplevel] ffs8[4];
// CHECK-NEXT: int [addressable] [toplevel] ffsll40[41];
// CHECK-NEXT: int [addressable] [toplevel] clrsb0[31];
// CHECK-NEXT: int [addressable] [toplevel] clrsbm1[31];
// CHECK-NEXT: int [addressable] [toplevel] clrsb1[30];
// CHECK-NEXT: int [addressable] [toplevel] clrsbllm1[63];
// CHECK-NEXT: int [addressable] [toplevel] pop_ff[8];
// CHECK-NEXT: int [addressable] [toplevel] pop_m1[32];
// CHECK-NEXT: int [addressable] [toplevel] popll[64];
// CHECK-NEXT: int [addressable] [toplevel] parity7[1];
// CHECK-NEXT: int [addressable] [toplevel] parity3[1];
// CHECK-NEXT: int [addressable] [toplevel] bswap16[13330];
