// The standard decides __STDC_VERSION__, __STRICT_ANSI__, the C11 __STDC_NO_
// macros and the macros of the GNU dialects only (unix, i386).
// RUN: %token-listing -nostdinc -dM -std=c99 %s 2>/dev/null | FileCheck --match-full-lines --check-prefixes=C99,STRICT %s
// RUN: %token-listing -nostdinc -dM -std=c11 %s 2>/dev/null | FileCheck --match-full-lines --check-prefixes=C11,STRICT %s
// RUN: %token-listing -nostdinc -dM -std=gnu99 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=GNU99 %s
// RUN: %token-listing -nostdinc -dM -std=c17 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=C17 %s
// RUN: %token-listing -nostdinc -dM --arch=i386 -std=c99 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=I386-STRICT %s
// RUN: %token-listing -nostdinc -dM --arch=i386 -std=gnu99 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=I386-GNU %s
// C99:#define __STDC_VERSION__ 199901L
// C99-NEXT:#define __STRICT_ANSI__ 1
// C99-NEXT:#define __CHAR_BIT__ 8
// C11:#define __STDC_VERSION__ 201112L
// C11-NEXT:#define __STRICT_ANSI__ 1
// C11-NEXT:#define __STDC_NO_ATOMICS__ 1
// C11-NEXT:#define __STDC_NO_COMPLEX__ 1
// C11-NEXT:#define __STDC_NO_THREADS__ 1
// STRICT:#define __unix 1
// STRICT-NEXT:#define __linux__ 1
// GNU99:#define __STDC_VERSION__ 199901L
// GNU99-NEXT:#define __CHAR_BIT__ 8
// GNU99:#define unix 1
// C17:#define __STDC_VERSION__ 201710L
// I386-STRICT:#define __i386 1
// I386-STRICT-NEXT:#define __unix__ 1
// I386-GNU:#define __i386 1
// I386-GNU-NEXT:#define i386 1
