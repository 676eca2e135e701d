// --arch=x86 names the x86 family: x86-64 on its own or with -m64, i386
// with -m32; never the default arm64, whose char is unsigned.
// RUN: %token-listing -nostdinc -dM --arch=x86 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=X86-64 %s --implicit-check-not=__aarch64__ --implicit-check-not=__CHAR_UNSIGNED__ --implicit-check-not=__i386__
// RUN: %token-listing -nostdinc -dM --arch=x86 -m64 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=X86-64 %s --implicit-check-not=__aarch64__ --implicit-check-not=__CHAR_UNSIGNED__ --implicit-check-not=__i386__
// RUN: %token-listing -nostdinc -dM --arch=x86 -m32 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=I386 %s --implicit-check-not=__aarch64__ --implicit-check-not=__CHAR_UNSIGNED__ --implicit-check-not=__x86_64__
// X86-64: #define __SIZEOF_LONG__ 8
// X86-64: #define __SIZEOF_POINTER__ 8
// X86-64: #define __x86_64__ 1
// I386: #define __SIZEOF_LONG__ 4
// I386: #define __SIZEOF_POINTER__ 4
// I386: #define __i386__ 1
