// "#" makes one string of an argument: runs of white space become one
// blank, none is kept at either end, and the quotes and backslashes of
// string and character literals are escaped. An empty argument gives "".
// RUN: %S/../Inputs/same-tokens-as-gcc.py %token-listing %s | FileCheck %s
// RUN: %token-listing -nostdinc %s 2>&1 | FileCheck --check-prefix=TOKENS --match-full-lines %s
// CHECK: same tokens
#define str(x) #x
#define xstr(x) str(x)
#define VALUE 42
str(  a   +
      b  )
// TOKENS:"a + b"
str("s\n" '\'' '"')
// TOKENS-NEXT:"\"s\\n\" '\\'' '\"'"
str()
// TOKENS-NEXT:""
str(VALUE) xstr(VALUE)
// TOKENS-NEXT:"VALUE" "42"
