// Rescanning and nesting together: names from arguments and from bodies
// meet, a macro name produced by an argument is blocked only inside its
// own expansion, a function-like name whose "(" comes after the expansion
// takes it, and stringifying and pasting see the arguments unexpanded.
// RUN: %S/../Inputs/same-tokens-as-gcc.py %token-listing %s | FileCheck %s
// CHECK: same tokens
#define x 3
#define f(a) f(x * (a))
#undef x
#define x 2
#define g f
#define z z[0]
#define h g(~
#define m(a) a(w)
#define w 0,1
#define t(a) a
#define p() int
#define q(x) x
#define r(x,y) x ## y
#define str(s) # s
#define xstr(s) str(s)
#define glue(a, b) a ## b
#define xglue(a, b) glue(a, b)
#define HIGHLOW "hello"
#define LOW LOW ", world"
f(y+1) + f(f(z)) % t(t(g)(0) + t)(1);
g(x+(3,4)-w) | h 5) & m
      (f)^m(m);
p() i[q()] = { q(1), r(2,3), r(4,), r(,5), r(,) };
char c[2][6] = { str(hello), str() };
xstr(strncmp("abc\0d", "abc", '\4') == 0) str(: @\n);
glue(HIGH, LOW); xglue(HIGH, LOW)
