// Conditional directives without an open conditional, and #else or #elif
// after #else: each is an error at the directive, and preprocessing goes on.
// RUN: cd %S && %token-listing -nostdinc conditional-unmatched.c 2>&1 | FileCheck --match-full-lines %s
// CHECK:conditional-unmatched.c:[[@LINE+1]]:2: error: unmatched #endif in stream
#endif
// CHECK:conditional-unmatched.c:[[@LINE+1]]:4: error: unmatched #else within stream
#  else
// CHECK:conditional-unmatched.c:[[@LINE+1]]:2: error: unmatched #elif within stream
#elif 1
#if 1
first_group
#else
// CHECK:conditional-unmatched.c:[[@LINE+1]]:2: error: #else after #else
#else
after_second_else
// CHECK:conditional-unmatched.c:[[@LINE+1]]:2: error: #elif after #else
#elif 1
after_elif
#endif
#if 0
#else
else_group
// The #elif after #else ends the group that was being emitted.
// CHECK:conditional-unmatched.c:[[@LINE+1]]:2: error: #elif after #else
#elif 1
hidden_by_elif
#endif
tail
// CHECK:first_group
// CHECK-NEXT:else_group
// CHECK-NEXT:tail
// CHECK-NOT:{{.*(after_|hidden).*}}
