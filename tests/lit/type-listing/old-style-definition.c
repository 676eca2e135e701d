// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// An old-style definition takes its parameter types from the declarations
// before the body.

int f(a, b) int a; char b; { return a + b; }

// CHECK:      old-style-definition.c:5:13: warning: non-ANSI definition of function 'f'
// CHECK-NEXT: int extern [addressable] [signed] [toplevel] f( ... );
