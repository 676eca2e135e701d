// "##" joins the tokens on either side into one: identifiers, numbers and
// operators. An empty argument next to "##" leaves the other operand
// alone, and a pasted name is expanded when the result is rescanned.
// RUN: %S/../Inputs/same-tokens-as-gcc.py %token-listing %s | FileCheck %s
// RUN: %token-listing -nostdinc %s 2>&1 | FileCheck --check-prefix=TOKENS --match-full-lines %s
// CHECK: same tokens
#define cat(a, b) a ## b
#define cat3(a, b, c) a ## b ## c
#define xy done
cat(x, 1) cat(1, x) cat(-, >) cat(<<, =) cat(., 5)
// TOKENS:x1 1x -> <<= .5
cat3(1, e, +) cat3(0, x, 1f)
// TOKENS-NEXT:1e+ 0x1f
cat(x, ) cat(, y) cat(,) cat3(a, , c)
// TOKENS-NEXT:x y ac
cat(x, y) cat(L, 'a') cat(L, "s")
// TOKENS-NEXT:done L'a' L"s"
