// Inside a skipped group the conditional directives still nest (an #ifdef
// without operand too, without an error), #if expressions are not
// evaluated, and ordinary directives do nothing. Nested conditionals of a
// group not taken leave the outer #elif and #else to decide.
// RUN: %token-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// CHECK-NOT:{{.*(error|warning).*}}
#if 0
#ifdef
#if garbage (
#error not reached
#warning not reached
#include "no-such-header.h"
#else
skipped_inner_else
#endif
skipped_in_ifdef
#endif
skipped_in_if_0
#else
else_of_if_0
#endif
#ifdef NOT_DEFINED
# if 1
in_skipped_if
# else
in_skipped_else
# endif
#elif 1
outer_elif_taken
#else
outer_else
#endif
#ifndef NOT_DEFINED
# if 0
# elif 1
inner_elif_taken
# endif
#else
# if 1
in_else_if
# endif
#endif
// CHECK:else_of_if_0
// CHECK-NEXT:outer_elif_taken
// CHECK-NEXT:inner_elif_taken
// CHECK-NOT:{{.*(skipped|outer_else|in_).*}}
