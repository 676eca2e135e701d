// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --check-prefix=PLAIN %s
// RUN: %type-listing -nostdinc -Winit-cstring %s 2>&1 | FileCheck --check-prefix=CSTRING %s
// RUN: %type-listing -nostdinc -Wparen-string %s 2>&1 | FileCheck --check-prefix=PAREN %s
// A string that fills the array without its nul is pointed out only on
// request; one that is longer still is always pointed out.
char exact[3] = "abc";
char shorter[2] = "abc";
char fits[4] = { "abc" };
char paren[] = ("abc");
// PLAIN: initializer-string-length.c:7:19: warning: too long initializer-string for array of char
// PLAIN-NOT: warning
// CSTRING: initializer-string-length.c:6:17: warning: too long initializer-string for array of char(no space for nul char)
// CSTRING-NEXT: initializer-string-length.c:7:19: warning: too long initializer-string for array of char
// CSTRING-NOT: warning
// PAREN: initializer-string-length.c:7:19: warning: too long initializer-string for array of char
// PAREN-NEXT: initializer-string-length.c:9:17: warning: array initialized from parenthesized string constant
// PAREN-NOT: warning
