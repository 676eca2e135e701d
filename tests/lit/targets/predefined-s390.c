// The IBM Z macros.
// RUN: %token-listing -nostdinc -dM --arch=s390 %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=S390 %s
// RUN: %token-listing -nostdinc -dM --arch=s390x %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=S390X %s

// S390: #define __pragma__
// S390-NEXT: #define __s390__ 1
// S390-NEXT: #define __unix__ 1

// S390X: #define _LP64 1
// S390X-NEXT: #define __zarch__ 1
// S390X-NEXT: #define __s390x__ 1
// S390X-NEXT: #define __s390__ 1
// S390X-NEXT: #define __unix__ 1
