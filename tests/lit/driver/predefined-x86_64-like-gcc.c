// On x86-64 the limits, sizes and architecture macros agree with the host
// compiler's; each line is checked in both outputs. (Type names, the GNU
// version and the atomic orders are spelled differently and left out.)
// RUN: %token-listing -nostdinc -dM --arch=x86_64 %s 2>/dev/null | FileCheck --match-full-lines %s
// RUN: gcc -dM -E -x c /dev/null | FileCheck --match-full-lines %s
// CHECK-DAG:#define __CHAR_BIT__ 8
// CHECK-DAG:#define __SIZEOF_SHORT__ 2
// CHECK-DAG:#define __SIZEOF_INT__ 4
// CHECK-DAG:#define __SIZEOF_LONG__ 8
// CHECK-DAG:#define __SIZEOF_LONG_LONG__ 8
// CHECK-DAG:#define __SIZEOF_POINTER__ 8
// CHECK-DAG:#define __SIZEOF_SIZE_T__ 8
// CHECK-DAG:#define __SIZEOF_PTRDIFF_T__ 8
// CHECK-DAG:#define __SIZEOF_WCHAR_T__ 4
// CHECK-DAG:#define __SIZEOF_WINT_T__ 4
// CHECK-DAG:#define __SIZEOF_FLOAT__ 4
// CHECK-DAG:#define __SIZEOF_DOUBLE__ 8
// CHECK-DAG:#define __SIZEOF_LONG_DOUBLE__ 16
// CHECK-DAG:#define __SIZEOF_INT128__ 16
// CHECK-DAG:#define __SCHAR_MAX__ 0x7f
// CHECK-DAG:#define __SHRT_MAX__ 0x7fff
// CHECK-DAG:#define __INT_MAX__ 0x7fffffff
// CHECK-DAG:#define __LONG_MAX__ 0x7fffffffffffffffL
// CHECK-DAG:#define __LONG_LONG_MAX__ 0x7fffffffffffffffLL
// CHECK-DAG:#define __WCHAR_MAX__ 0x7fffffff
// CHECK-DAG:#define __WCHAR_MIN__ (-__WCHAR_MAX__ - 1)
// CHECK-DAG:#define __WINT_MAX__ 0xffffffffU
// CHECK-DAG:#define __WINT_MIN__ 0U
// CHECK-DAG:#define __SIZE_MAX__ 0xffffffffffffffffUL
// CHECK-DAG:#define __PTRDIFF_MAX__ 0x7fffffffffffffffL
// CHECK-DAG:#define __INTMAX_MAX__ 0x7fffffffffffffffL
// CHECK-DAG:#define __UINTMAX_MAX__ 0xffffffffffffffffUL
// CHECK-DAG:#define __INTPTR_MAX__ 0x7fffffffffffffffL
// CHECK-DAG:#define __UINTPTR_MAX__ 0xffffffffffffffffUL
// CHECK-DAG:#define __SIG_ATOMIC_MAX__ 0x7fffffff
// CHECK-DAG:#define __SIG_ATOMIC_MIN__ (-__SIG_ATOMIC_MAX__ - 1)
// CHECK-DAG:#define __INT8_MAX__ 0x7f
// CHECK-DAG:#define __UINT8_MAX__ 0xff
// CHECK-DAG:#define __INT16_MAX__ 0x7fff
// CHECK-DAG:#define __UINT16_MAX__ 0xffff
// CHECK-DAG:#define __INT32_MAX__ 0x7fffffff
// CHECK-DAG:#define __UINT32_MAX__ 0xffffffffU
// CHECK-DAG:#define __INT64_MAX__ 0x7fffffffffffffffL
// CHECK-DAG:#define __UINT64_MAX__ 0xffffffffffffffffUL
// CHECK-DAG:#define __INT_FAST8_MAX__ 0x7f
// CHECK-DAG:#define __INT_FAST16_MAX__ 0x7fffffffffffffffL
// CHECK-DAG:#define __INT_FAST32_MAX__ 0x7fffffffffffffffL
// CHECK-DAG:#define __INT_FAST64_MAX__ 0x7fffffffffffffffL
// CHECK-DAG:#define __INT_LEAST16_WIDTH__ 16
// CHECK-DAG:#define __INT_WIDTH__ 32
// CHECK-DAG:#define __LONG_WIDTH__ 64
// CHECK-DAG:#define __PTRDIFF_WIDTH__ 64
// CHECK-DAG:#define __SIZE_WIDTH__ 64
// CHECK-DAG:#define __ORDER_LITTLE_ENDIAN__ 1234
// CHECK-DAG:#define __ORDER_BIG_ENDIAN__ 4321
// CHECK-DAG:#define __ORDER_PDP_ENDIAN__ 3412
// CHECK-DAG:#define __BYTE_ORDER__ __ORDER_LITTLE_ENDIAN__
// CHECK-DAG:#define __LP64__ 1
// CHECK-DAG:#define _LP64 1
// CHECK-DAG:#define __x86_64__ 1
// CHECK-DAG:#define __x86_64 1
// CHECK-DAG:#define __amd64__ 1
// CHECK-DAG:#define __amd64 1
// CHECK-DAG:#define __linux__ 1
// CHECK-DAG:#define __linux 1
// CHECK-DAG:#define __unix__ 1
// CHECK-DAG:#define __unix 1
// CHECK-DAG:#define unix 1
// CHECK-DAG:#define __STDC_HOSTED__ 1
