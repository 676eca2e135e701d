// Integer constants take the first type of their suffix's list that holds
// the value (64-bit long); bad suffixes and octal digits 8 and 9 are invalid
// numbers that stand for int 0.
// RUN: not %type-listing -nostdinc --arch=x86_64 %s 2>&1 | FileCheck %s --implicit-check-not=warning
// RUN: not %type-listing -nostdinc --arch=x86_64 -Wconstant-suffix %s 2>&1 | FileCheck %s --check-prefixes=CHECK,SUFFIX
__typeof__(2147483648) a;
__typeof__(0x80000000) b;
__typeof__(4294967296) c;
__typeof__(0x8000000000000000) d;
__typeof__(0b101) e;
__typeof__(1.5f) f;
__typeof__(1e3) g;
__typeof__(1.0L) h;
__typeof__(4294967296L) i;
__typeof__(1ull) j;
__typeof__(9223372036854775808) k;
__typeof__(1lL) l;
__typeof__(1uu) m;
__typeof__(1.0fl) n;
__typeof__(08) o;
__typeof__(09u) p;
// SUFFIX:      expression-number-constants.c:6:12: warning: constant 2147483648 is so big it is long
// SUFFIX-NEXT: expression-number-constants.c:8:12: warning: constant 4294967296 is so big it is long
// SUFFIX-NEXT: expression-number-constants.c:9:12: warning: constant 0x8000000000000000 is so big it is unsigned long
// CHECK:       expression-number-constants.c:16:12: warning: decimal constant 9223372036854775808 is too big for long long
// SUFFIX-NEXT: expression-number-constants.c:16:12: warning: constant 9223372036854775808 is so big it is unsigned long long
// CHECK-NEXT:  expression-number-constants.c:16:12: warning: decimal constant 9223372036854775808 is between LONG_MAX and ULONG_MAX. For C99 that means long long, C90 compilers are very likely to produce unsigned long (and a warning) here
// CHECK-NEXT:  expression-number-constants.c:17:12: error: constant 1lL is not a valid number
// CHECK-NEXT:  expression-number-constants.c:18:12: error: constant 1uu is not a valid number
// CHECK-NEXT:  expression-number-constants.c:19:12: error: constant 1.0fl is not a valid number
// CHECK-NEXT:  expression-number-constants.c:20:12: error: constant 08 is not a valid number
// CHECK-NEXT:  expression-number-constants.c:21:12: error: constant 09u is not a valid number
// CHECK-NEXT:  long [addressable] [toplevel] a;
// CHECK-NEXT:  unsigned int [addressable] [toplevel] b;
// CHECK-NEXT:  long [addressable] [toplevel] c;
// CHECK-NEXT:  unsigned long [addressable] [toplevel] d;
// CHECK-NEXT:  int [addressable] [toplevel] e;
// CHECK-NEXT:  float [addressable] [toplevel] f;
// CHECK-NEXT:  double [addressable] [toplevel] g;
// CHECK-NEXT:  long double [addressable] [toplevel] h;
// CHECK-NEXT:  long [addressable] [toplevel] i;
// CHECK-NEXT:  unsigned long long [addressable] [toplevel] j;
// CHECK-NEXT:  unsigned long long [addressable] [toplevel] k;
// CHECK-NEXT:  int [addressable] [toplevel] l;
// CHECK-NEXT:  int [addressable] [toplevel] m;
// CHECK-NEXT:  int [addressable] [toplevel] n;
// CHECK-NEXT:  int [addressable] [toplevel] o;
// CHECK-NEXT:  int [addressable] [toplevel] p;
