// The default target is 64-bit ARM on Linux, LP64, gnu89: the predefined
// macros in the order they are made (the type names, signed minima and the
// floating limits of more than one token come from the pre-buffer, after
// all others). No __STDC_VERSION__ and no
// __STRICT_ANSI__; gnu89 lets "unix" through.
// RUN: %token-listing -nostdinc -dM %s 2>/dev/null | FileCheck --match-full-lines %s
// RUN: %token-listing -nostdinc -dM %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=ABSENT %s
// CHECK:#define __CHECKER__ 1
// CHECK-NEXT:#define __GNUC__ 4
// CHECK-NEXT:#define __GNUC_MINOR__ 2
// CHECK-NEXT:#define __GNUC_PATCHLEVEL__ 1
// CHECK-NEXT:#define __STDC__ 1
// CHECK-NEXT:#define __STDC_HOSTED__ 1
// CHECK-NEXT:#define __CHAR_BIT__ 8
// CHECK-NEXT:#define __CHAR_UNSIGNED__ 1
// CHECK-NEXT:#define __SIZEOF_SHORT__ 2
// CHECK-NEXT:#define __SHRT_MAX__ 0x7fff
// CHECK-NEXT:#define __SHRT_WIDTH__ 16
// CHECK-NEXT:#define __SCHAR_MAX__ 0x7f
// CHECK-NEXT:#define __SCHAR_WIDTH__ 8
// CHECK-NEXT:#define __SIZEOF_WCHAR_T__ 4
// CHECK-NEXT:#define __WCHAR_MAX__ 0xffffffffU
// CHECK-NEXT:#define __WCHAR_MIN__ 0U
// CHECK-NEXT:#define __WCHAR_WIDTH__ 32
// CHECK:#define __SIZEOF_INT__ 4
// CHECK-NEXT:#define __INT_MAX__ 0x7fffffff
// CHECK-NEXT:#define __INT_WIDTH__ 32
// CHECK:#define __INT8_MAX__ 0x7f
// CHECK-NEXT:#define __UINT8_MAX__ 0xff
// CHECK:#define __UINT64_MAX__ 0xffffffffffffffffUL
// CHECK-NEXT:#define __INT_LEAST8_MAX__ 0x7f
// CHECK-NEXT:#define __INT_LEAST8_WIDTH__ 8
// CHECK-NEXT:#define __UINT_LEAST8_MAX__ 0xff
// CHECK:#define __SIZEOF_PTRDIFF_T__ 8
// CHECK-NEXT:#define __PTRDIFF_MAX__ 0x7fffffffffffffffL
// CHECK-NEXT:#define __PTRDIFF_WIDTH__ 64
// CHECK-NEXT:#define __SIZEOF_SIZE_T__ 8
// CHECK-NEXT:#define __SIZE_MAX__ 0xffffffffffffffffUL
// CHECK-NEXT:#define __SIZE_WIDTH__ 64
// CHECK-NEXT:#define __SIZEOF_POINTER__ 8
// CHECK-NEXT:#define __SIG_ATOMIC_MAX__ 0x7fffffff
// CHECK-NEXT:#define __SIG_ATOMIC_WIDTH__ 32
// CHECK-NEXT:#define __SIZEOF_FLOAT__ 4
// CHECK-NEXT:#define __SIZEOF_DOUBLE__ 8
// CHECK-NEXT:#define __SIZEOF_LONG_DOUBLE__ 16
// CHECK-NEXT:#define __SIZEOF_INT128__ 16
// CHECK-NEXT:#define __FLT_EVAL_METHOD__ 0
// CHECK-NEXT:#define __FLT_RADIX__ 2
// CHECK-NEXT:#define __FLT_MANT_DIG__ 24
// CHECK-NEXT:#define __FLT_DIG__ 6
// CHECK-NEXT:#define __FLT_MAX_EXP__ 128
// CHECK-NEXT:#define __FLT_MAX_10_EXP__ 38
// CHECK-NEXT:#define __FLT_DECIMAL_DIG__ 9
// CHECK-NEXT:#define __FLT_MAX__ 3.40282346638528859811704183484516925e+38F
// CHECK-NEXT:#define __FLT_MIN__ 1.17549435082228750796873653722224568e-38F
// CHECK-NEXT:#define __FLT_EPSILON__ 1.19209289550781250000000000000000000e-7F
// CHECK-NEXT:#define __FLT_DENORM_MIN__ 1.40129846432481707092372958328991613e-45F
// CHECK-NEXT:#define __FLT_HAS_DENORM__ 1
// CHECK-NEXT:#define __FLT_HAS_INFINITY__ 1
// CHECK-NEXT:#define __FLT_HAS_QUIET_NAN__ 1
// CHECK-NEXT:#define __DBL_MANT_DIG__ 53
// CHECK-NEXT:#define __DBL_DIG__ 15
// CHECK-NEXT:#define __DBL_MAX_EXP__ 1024
// CHECK-NEXT:#define __DBL_MAX_10_EXP__ 308
// CHECK-NEXT:#define __DBL_DECIMAL_DIG__ 17
// CHECK-NEXT:#define __DBL_HAS_DENORM__ 1
// CHECK-NEXT:#define __DBL_HAS_INFINITY__ 1
// CHECK-NEXT:#define __DBL_HAS_QUIET_NAN__ 1
// CHECK-NEXT:#define __LDBL_MANT_DIG__ 113
// CHECK-NEXT:#define __LDBL_DIG__ 33
// CHECK-NEXT:#define __LDBL_MAX_EXP__ 16384
// CHECK-NEXT:#define __LDBL_MAX_10_EXP__ 4932
// CHECK-NEXT:#define __LDBL_DECIMAL_DIG__ 36
// CHECK-NEXT:#define __LDBL_MAX__ 1.18973149535723176508575932662800702e+4932L
// CHECK-NEXT:#define __LDBL_MIN__ 3.36210314311209350626267781732175260e-4932L
// CHECK-NEXT:#define __LDBL_EPSILON__ 1.92592994438723585305597794258492732e-34L
// CHECK-NEXT:#define __LDBL_DENORM_MIN__ 6.47517511943802511092443895822764655e-4966L
// CHECK-NEXT:#define __LDBL_HAS_DENORM__ 1
// CHECK-NEXT:#define __LDBL_HAS_INFINITY__ 1
// CHECK-NEXT:#define __LDBL_HAS_QUIET_NAN__ 1
// CHECK-NEXT:#define __DECIMAL_DIG__ 36
// CHECK-NEXT:#define __ATOMIC_RELAXED 0
// CHECK-NEXT:#define __ATOMIC_CONSUME 1
// CHECK-NEXT:#define __ATOMIC_ACQUIRE 3
// CHECK-NEXT:#define __ATOMIC_RELEASE 4
// CHECK-NEXT:#define __ATOMIC_ACQ_REL 7
// CHECK-NEXT:#define __ATOMIC_SEQ_CST 8
// CHECK-NEXT:#define __ORDER_LITTLE_ENDIAN__ 1234
// CHECK-NEXT:#define __ORDER_BIG_ENDIAN__ 4321
// CHECK-NEXT:#define __ORDER_PDP_ENDIAN__ 3412
// CHECK-NEXT:#define __LITTLE_ENDIAN__ 1
// CHECK-NEXT:#define __BYTE_ORDER__ __ORDER_LITTLE_ENDIAN__
// CHECK-NEXT:#define __PRAGMA_REDEFINE_EXTNAME 1
// CHECK-NEXT:#define __extension__
// CHECK-NEXT:#define __pragma__
// CHECK-NEXT:#define __LP64__ 1
// CHECK-NEXT:#define _LP64 1
// CHECK-NEXT:#define __aarch64__ 1
// CHECK-NEXT:#define __AARCH64EL__ 1
// CHECK-NEXT:#define __AARCH64_CMODEL_SMALL__ 1
// CHECK-NEXT:#define __unix__ 1
// CHECK-NEXT:#define __unix 1
// CHECK-NEXT:#define unix 1
// CHECK-NEXT:#define __linux__ 1
// CHECK-NEXT:#define __linux 1
// CHECK-NEXT:#define __WCHAR_TYPE__ unsigned int
// CHECK-NEXT:#define __WINT_TYPE__ unsigned int
// CHECK-NEXT:#define __CHAR16_TYPE__ unsigned short
// CHECK-NEXT:#define __CHAR32_TYPE__ unsigned int
// CHECK:#define __SIZE_TYPE__ unsigned long
// CHECK-NEXT:#define __SIG_ATOMIC_MIN__ (-__SIG_ATOMIC_MAX__ - 1)
// CHECK-NEXT:#define __SIG_ATOMIC_TYPE__ int
// CHECK-NEXT:#define __FLT_MIN_EXP__ (-125)
// CHECK-NEXT:#define __FLT_MIN_10_EXP__ (-37)
// CHECK-NEXT:#define __DBL_MIN_EXP__ (-1021)
// CHECK-NEXT:#define __DBL_MIN_10_EXP__ (-307)
// CHECK-NEXT:#define __DBL_MAX__ ((double)1.79769313486231570814527423731704357e+308L)
// CHECK-NEXT:#define __DBL_MIN__ ((double)2.22507385850720138309023271733240406e-308L)
// CHECK-NEXT:#define __DBL_EPSILON__ ((double)2.22044604925031308084726333618164062e-16L)
// CHECK-NEXT:#define __DBL_DENORM_MIN__ ((double)4.94065645841246544176568792868221372e-324L)
// CHECK-NEXT:#define __LDBL_MIN_EXP__ (-16381)
// CHECK-NEXT:#define __LDBL_MIN_10_EXP__ (-4931)
// CHECK-NEXT:#define _Pragma(x)
// CHECK-NEXT:#define __builtin_stdarg_start(a,b) ((a) = (__builtin_va_list)(&(b)))
// ABSENT-NOT:__STDC_VERSION__
// ABSENT-NOT:__STRICT_ANSI__
// ABSENT-NOT:__x86_64__
