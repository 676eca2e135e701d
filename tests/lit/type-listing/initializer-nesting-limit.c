// Braces nested deeper than the limit end the run instead of the stack.
// RUN: python3 -c "print('int x = ' + '{' * 1001 + '0' + '}' * 1001 + ';')" > %t.c
// RUN: sh -c '%type-listing -nostdinc %t.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK:{{.*}}.c:1:{{[0-9]+}}: error: initializer nested too deeply
// CHECK-NEXT:exit status 1
