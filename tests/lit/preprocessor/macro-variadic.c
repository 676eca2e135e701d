// Variadic macros: __VA_ARGS__ takes the remaining arguments with their
// commas; a macro whose only parameter is "..." takes an empty list as no
// argument at all; a named variadic parameter works alike.
// RUN: %S/../Inputs/same-tokens-as-gcc.py %token-listing %s | FileCheck %s
// RUN: %token-listing -nostdinc %s 2>&1 | FileCheck --check-prefix=TOKENS --match-full-lines %s
// CHECK: same tokens
#define all(...) [__VA_ARGS__]
#define first(x, ...) x
#define rest(x, ...) __VA_ARGS__
#define named(args...) <args>
all() all(1) all(1, (2, 3), 4)
// TOKENS:[] [1] [1, (2, 3), 4]
first(a) first(a, b, c) rest(a, b, c)
// TOKENS-NEXT:a a b, c
named(1, 2)
// TOKENS-NEXT:<1, 2>
