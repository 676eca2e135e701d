// Character constants and escapes, shown through array sizes: the value
// is cut to the character's width, escapes that do not fit warn, and an
// empty constant is an error. Wide characters are 32 bits wide here.
// RUN: not %type-listing -nostdinc --arch=x86_64 %s 2>&1 | FileCheck %s --implicit-check-not=warning --implicit-check-not=error
char a['a'];
char b['\377'];
char c['\400' + 1];
char d['\x41'];
char e['\x141'];
char f['\q'];
char g['ab'];
char h[L'\x1234'];
int i = '';
char j[sizeof("ab" "cd")];
char k[sizeof("a\x41" L"b")];
char l['\e'];
// CHECK:      char-constant-values.c:7:8: warning: octal escape sequence out of range
// CHECK-NEXT: char-constant-values.c:9:8: warning: hex escape sequence out of range
// CHECK-NEXT: char-constant-values.c:10:8: warning: unknown escape sequence: '\q'
// CHECK-NEXT: char-constant-values.c:11:8: warning: multi-character character constant
// CHECK-NEXT: char-constant-values.c:13:9: error: empty character constant
// CHECK-NEXT: char [addressable] [toplevel] a[97];
// CHECK-NEXT: char [addressable] [toplevel] b[255];
// CHECK-NEXT: char [addressable] [toplevel] c[1];
// CHECK-NEXT: char [addressable] [toplevel] d[65];
// CHECK-NEXT: char [addressable] [toplevel] e[65];
// CHECK-NEXT: char [addressable] [toplevel] f[113];
// CHECK-NEXT: char [addressable] [toplevel] g[97];
// CHECK-NEXT: char [addressable] [toplevel] h[4660];
// CHECK-NEXT: int [addressable] [toplevel] i;
// Concatenation joins the texts; one wide part makes the whole string wide.
// CHECK-NEXT: char [addressable] [toplevel] j[5];
// CHECK-NEXT: char [addressable] [toplevel] k[16];
// CHECK-NEXT: char [addressable] [toplevel] l[27];
