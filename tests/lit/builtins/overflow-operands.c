// The overflow builtins take every integer but _Bool: enums and
// bit-fields too; the result pointer may be an array that decays.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// CHECK-NOT: error
enum level { LOW, HIGH } lvl;
struct flags { unsigned int bits : 3; } fl;
int out[1];
int add[sizeof(__builtin_add_overflow(lvl, fl.bits, out))];
int sub_p[sizeof(__builtin_sub_overflow_p(fl.bits, lvl, (short)0))];
// CHECK: int [addressable] [toplevel] add[1];
// CHECK-NEXT: int [addressable] [toplevel] sub_p[1];
