// A token at column 1024 keeps its newline although its column wraps to 0
// in the position's ten bits; one at column 1025 wraps to 1.
// RUN: sh -c "printf 'a\n%%1024s\n%%1025s\n' b c" | %token-listing -nostdinc - 2>/dev/null | FileCheck --match-full-lines --strict-whitespace %s
// CHECK:a
// CHECK-NEXT:b
// CHECK-NEXT:c
// CHECK-NOT:{{.}}
