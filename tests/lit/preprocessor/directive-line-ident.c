// #line, line markers and #ident are accepted and change nothing: later
// diagnostics keep the physical line and the file's own name.
// RUN: cd %S && %token-listing -nostdinc directive-line-ident.c 2>&1 | FileCheck --match-full-lines %s
// CHECK-NOT:{{.*(unrecognized|renamed|marker).*}}
#line 100 "renamed.c"
# 7 "marker.c" 2
#ident "version 1"
#line 5
// CHECK:directive-line-ident.c:[[@LINE+1]]:2: error: physical line
#error physical line
tokens_stay
// CHECK:tokens_stay
