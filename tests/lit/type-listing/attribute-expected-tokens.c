// An attribute list missing one of its tokens reports it and goes on with
// the next declaration: one case a line.
// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s --implicit-check-not=error
int a1 __attribute__(aligned);
int a2 __attribute__((aligned(8) ;
int a3 __attribute__((aligned(8 1)));
int a4 __attribute__((foo(1 2)));
int *a5 __attribute__((address_space 1));
int *a6 __attribute__((address_space(1 2)));
int a7 __attribute__((mode SI));
int a8 __attribute__((mode(SI 1)));
int a9 __attribute__((mode(1)));
int b1 __attribute__((context 1, 0)));
int b2 __attribute__((context(1 0)));
int b3 __attribute__((context(1, 0 1)));
int b4 __attribute__((context(b3, 1, 0 1)));
// CHECK:      attribute-expected-tokens.c:4:22: error: Expected ( after attribute
// CHECK-NEXT: attribute-expected-tokens.c:4:22: error: got aligned
// CHECK-NEXT: attribute-expected-tokens.c:5:34: error: Expected ) after attribute
// CHECK-NEXT: attribute-expected-tokens.c:5:34: error: got ;
// CHECK-NEXT: attribute-expected-tokens.c:6:33: error: Expected ) in attribute
// CHECK-NEXT: attribute-expected-tokens.c:6:33: error: got 1
// CHECK-NEXT: attribute-expected-tokens.c:7:29: error: Expected ) in attribute
// CHECK-NEXT: attribute-expected-tokens.c:7:29: error: got 2
// The handler steps past the missing "(" to the number, which then stands
// where the ")" should be.
// CHECK-NEXT: attribute-expected-tokens.c:8:38: error: Expected ( after address_space attribute
// CHECK-NEXT: attribute-expected-tokens.c:8:38: error: got 1
// CHECK-NEXT: attribute-expected-tokens.c:8:38: error: Expected ) after address_space attribute
// CHECK-NEXT: attribute-expected-tokens.c:8:38: error: got 1
// CHECK-NEXT: attribute-expected-tokens.c:9:40: error: Expected ) after address_space attribute
// CHECK-NEXT: attribute-expected-tokens.c:9:40: error: got 2
// CHECK-NEXT: attribute-expected-tokens.c:10:28: error: Expected ( after mode attribute
// CHECK-NEXT: attribute-expected-tokens.c:10:28: error: got SI
// CHECK-NEXT: attribute-expected-tokens.c:11:31: error: Expected ) after mode attribute
// CHECK-NEXT: attribute-expected-tokens.c:11:31: error: got 1
// The mode-symbol message ends in a newline of its own.
// CHECK-NEXT: attribute-expected-tokens.c:12:28: error: expect attribute mode symbol
// CHECK-EMPTY:
// CHECK-NEXT: attribute-expected-tokens.c:12:28: error: Expected ) after mode attribute
// CHECK-NEXT: attribute-expected-tokens.c:12:28: error: got 1
// CHECK-NEXT: attribute-expected-tokens.c:13:31: error: Expected ( after context attribute
// CHECK-NEXT: attribute-expected-tokens.c:13:31: error: got 1
// CHECK-NEXT: attribute-expected-tokens.c:14:33: error: Expected , after context 1st argument
// CHECK-NEXT: attribute-expected-tokens.c:14:33: error: got 0
// CHECK-NEXT: attribute-expected-tokens.c:15:36: error: Expected ) after context 2nd argument
// CHECK-NEXT: attribute-expected-tokens.c:15:36: error: got 1
// CHECK-NEXT: attribute-expected-tokens.c:16:40: error: Expected ) after context 3rd argument
// CHECK-NEXT: attribute-expected-tokens.c:16:40: error: got 1
