// #include with macros: a name that expands to <...> takes the angle form
// (skipping the includer's directory), one that expands to a string the
// quoted form; a string followed by an identifier names the string's text
// with the identifier appended. form.h prints quoted_form, d/form.h
// angle_form.
// RUN: cd %S/Inputs/include-forms && %token-listing -nostdinc -Id main.c 2>/dev/null | FileCheck --match-full-lines %s
// CHECK:angle_form
// CHECK-NEXT:quoted_form
// CHECK-NEXT:appended_name
// CHECK-NEXT:appended_name
// CHECK-NEXT:sub_dir_h
// CHECK-NOT:{{.}}
