// Object-like macros: a chain of names expands fully, an empty body leaves
// nothing, and a name that names no macro is passed on unchanged.
// RUN: %S/../Inputs/same-tokens-as-gcc.py %token-listing %s | FileCheck %s
// RUN: %token-listing -nostdinc %s 2>&1 | FileCheck --check-prefix=TOKENS --match-full-lines %s
// CHECK: same tokens
#define ONE 1
#define ALIAS ONE
#define EMPTY
#define SUM ALIAS + ALIAS
a ALIAS EMPTY b SUM unknown
// TOKENS:a 1 b 1 + 1 unknown
