// Exactly one group of a conditional is taken: the first whose condition
// holds, else the #else group. After a taken group the later #elif
// expressions are not evaluated (the garbage after "1" would be reported).
// RUN: %token-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// CHECK-NOT:{{.*}}error{{.*}}
#if 1
first_of_one
#elif 1 2
elif_after_taken
#else
else_after_taken
#endif
#if 0
zero
#elif 1
second_of_two
#elif 1
third_after_taken
#else
else_after_second
#endif
#if 0
#elif 0
#else
else_of_none
#endif
#if 0
#elif 0
#elif 1
third_of_three
#endif
// CHECK:first_of_one
// CHECK-NEXT:second_of_two
// CHECK-NEXT:else_of_none
// CHECK-NEXT:third_of_three
// CHECK-NOT:{{.*(after|zero).*}}
