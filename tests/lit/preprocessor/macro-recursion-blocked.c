// A macro's name inside its own expansion is not expanded again, not even
// later through another macro; once the expansion has been passed, the
// name expands again.
// RUN: %S/../Inputs/same-tokens-as-gcc.py %token-listing %s | FileCheck %s
// RUN: %token-listing -nostdinc %s 2>&1 | FileCheck --check-prefix=TOKENS --match-full-lines %s
// CHECK: same tokens
#define self self + 1
#define ping pong
#define pong ping
#define f(x) f(x) g
#define g f
self self
// TOKENS:self + 1 self + 1
ping pong
// TOKENS-NEXT:ping pong
f(1)(2)
// TOKENS-NEXT:f(1) f(2)
