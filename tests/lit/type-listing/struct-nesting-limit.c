// Nested definitions deeper than the limit end the run instead of the stack.
// RUN: python3 -c "print('struct { ' * 201 + 'int a; ' + '} m; ' * 200 + '} x;')" > %t.c
// RUN: sh -c '%type-listing -nostdinc %t.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK:{{.*}}.c:1:{{[0-9]+}}: error: struct or union definitions nested too deeply
// CHECK-NEXT:exit status 1
