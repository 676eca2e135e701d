// The GNU comma paste ", ## __VA_ARGS__" drops the comma when the variadic
// argument is left out, and keeps it (pasting nothing) when the argument
// is given, even empty; a named variadic parameter works alike.
// RUN: %S/../Inputs/same-tokens-as-gcc.py %token-listing %s | FileCheck %s
// RUN: %token-listing -nostdinc %s 2>&1 | FileCheck --check-prefix=TOKENS --match-full-lines %s
// CHECK: same tokens
#define log(fmt, ...) f(fmt , ## __VA_ARGS__)
#define elog(fmt, args...) f(fmt , ## args)
log(x) log(x, 1) log(x, 1, 2)
// TOKENS:f(x) f(x , 1) f(x , 1, 2)
log(x,)
// TOKENS-NEXT:f(x ,)
elog(y) elog(y, 2)
// TOKENS-NEXT:f(y) f(y , 2)
