// #warning and #error report the rest of their line at the directive, with
// one blank wherever the source had white space; #error with nothing after
// it reports the empty text. An #error counts but is not fatal: the tokens
// after it are still produced (and warnings are no longer shown).
// RUN: cd %S && %token-listing -nostdinc directive-error-warning.c 2>&1 | FileCheck --match-full-lines --strict-whitespace %s
// CHECK:directive-error-warning.c:[[@LINE+1]]:2: warning: text of the warning
#warning text   of	the warning
// CHECK-NEXT:directive-error-warning.c:[[@LINE+1]]:5: error: "quoted" 'c' 1.5e3 a+b
  # error "quoted" 'c' 1.5e3 a+b
// CHECK-NEXT:directive-error-warning.c:[[@LINE+1]]:2: error: {{$}}
#error
#warning after an error
after_errors
// CHECK-NOT:{{.*}}after an error
// CHECK:after_errors
