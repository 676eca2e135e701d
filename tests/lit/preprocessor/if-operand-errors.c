// Operand errors of #ifdef, #ifndef, defined and #if: each is reported at
// the place shown, and the group is not taken (or, for garbage after a
// complete expression, decided by the expression).
// RUN: cd %S && %token-listing -nostdinc if-operand-errors.c 2>&1 | FileCheck --match-full-lines %s
#define X
// CHECK:if-operand-errors.c:[[@LINE+1]]:2: error: expected preprocessor identifier
#ifdef
ifdef_without_name
#endif
// CHECK:if-operand-errors.c:[[@LINE+1]]:3: error: expected preprocessor identifier
 #ifndef 3
ifndef_of_number
#endif
// CHECK:if-operand-errors.c:[[@LINE+1]]:13: error: expected preprocessor identifier
#if defined 3
defined_number
#endif
// The "(" is gone with defined, so the ")" is left over.
// CHECK:if-operand-errors.c:[[@LINE+2]]:15: error: expected preprocessor identifier
// CHECK-NEXT:if-operand-errors.c:[[@LINE+1]]:18: error: garbage at end: )
#if !defined ("X")
defined_paren_string
#endif
// The token in place of ")" is dropped; the ")" after it is left over.
// CHECK:if-operand-errors.c:[[@LINE+2]]:15: error: missing ')' after "defined"
// CHECK-NEXT:if-operand-errors.c:[[@LINE+1]]:16: error: garbage at end: )
#if defined(X 1)
defined_without_close
#endif
// CHECK:if-operand-errors.c:[[@LINE+1]]:7: error: garbage at end: 2
#if 1 2
garbage_true
#endif
// CHECK:if-operand-errors.c:[[@LINE+1]]:11: error: garbage at end: 3 4 (5)
#if 1 + 2 3  4 (5)
garbage_sum
#endif
// CHECK:defined_paren_string
// CHECK-NEXT:defined_without_close
// CHECK-NEXT:garbage_true
// CHECK-NEXT:garbage_sum
// CHECK-NOT:{{.*(without_name|of_number|defined_number).*}}
