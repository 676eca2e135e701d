// A zero byte inside a string or character constant is printed with the
// rest of the constant, closing quote included: by -E, by stringification
// and in the macro bodies of -dD. The source is written with printf, which
// turns \000 into the zero byte; cat -v shows it as ^@.
// RUN: printf '#define Z "m\000n"\n#define S(x) #x\nchar s[] = "x\000y";\nchar c = '"'"'\000'"'"';\nint w = L'"'"'a\000'"'"';\nchar *t = S("p\000q");\nchar *z = Z;\n' > %t.c
// RUN: sh -c '%token-listing -nostdinc -E %t.c 2>/dev/null | cat -v' | FileCheck --match-full-lines %s
// CHECK:char s[] = "x^@y";
// CHECK-NEXT:char c = '^@';
// CHECK-NEXT:int w = L'a^@';
// CHECK-NEXT:char *t = "\"p^@q\"";
// CHECK-NEXT:char *z = "m^@n";
// RUN: sh -c '%token-listing -nostdinc -dD %t.c 2>/dev/null | cat -v' | FileCheck --match-full-lines --check-prefix=DEFINE %s
// DEFINE:#define Z "m^@n"
