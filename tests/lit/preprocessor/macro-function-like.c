// Function-like macros: the name alone stays an identifier, an empty list
// gives an empty argument, commas inside parentheses belong to the
// argument, and an inner invocation in an argument is expanded first.
// RUN: %S/../Inputs/same-tokens-as-gcc.py %token-listing %s | FileCheck %s
// RUN: %token-listing -nostdinc %s 2>&1 | FileCheck --check-prefix=TOKENS --match-full-lines %s
// CHECK: same tokens
#define id(x) x
#define swap(a, b) b a
#define inc(x) x + 1
id
// TOKENS:id
[id ()]
// TOKENS-NEXT:[]
swap((1, 2), [3)
// TOKENS-NEXT:[3 (1, 2)
inc(inc(1))
// TOKENS-NEXT:1 + 1 + 1
id
(split)
// TOKENS-NEXT:split
