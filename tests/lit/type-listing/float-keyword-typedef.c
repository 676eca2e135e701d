// RUN: not %type-listing -nostdinc %s > %t.out 2> %t.err
// RUN: FileCheck %s --check-prefix=OUT < %t.out
// RUN: FileCheck %s --check-prefix=ERR < %t.err
// The C library repeats the _FloatN type names as typedefs of the types
// they name; such a typedef is accepted and the keyword keeps its meaning.
// A typedef that would give one another width, or that declares more
// than the keyword, is still an error.

typedef float _Float32;
typedef double _Float64;
typedef double _Float32x;
typedef long double _Float64x;
_Float32 a;
_Float64 b;
typedef double _Float32;
typedef float _Float64;
typedef float _Float32, c;
typedef int _Float32;

// OUT:      unknown type 2 [addressable] [toplevel] a;
// OUT-NEXT: unknown type 2 [addressable] [toplevel] b;
// ERR:      float-keyword-typedef.c:15:16: error: two or more data types in declaration specifiers
// ERR-NEXT: float-keyword-typedef.c:15:16: error: Trying to use reserved word '_Float32' as identifier
// ERR-NEXT: float-keyword-typedef.c:16:15: error: two or more data types in declaration specifiers
// ERR-NEXT: float-keyword-typedef.c:16:15: error: Trying to use reserved word '_Float64' as identifier
// ERR-NEXT: float-keyword-typedef.c:17:15: error: two or more data types in declaration specifiers
// ERR-NEXT: float-keyword-typedef.c:17:15: error: Trying to use reserved word '_Float32' as identifier
// ERR-NEXT: float-keyword-typedef.c:18:13: error: two or more data types in declaration specifiers
// ERR-NEXT: float-keyword-typedef.c:18:13: error: Trying to use reserved word '_Float32' as identifier
