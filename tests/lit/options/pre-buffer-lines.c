// -D, -U, -I, -I-, -isystem, -idirafter and -nostdinc become pre-buffer lines
// in command-line order; the text of the command line is pasted as written.
// RUN: %option-check --pre-buffer -- -DA -D B=2 '-DF(x)=(x)+1' -DE= -UC -Iinc -I- -I dir -isystem sys -idirafter late -nostdinc | FileCheck --match-full-lines %s
// CHECK: pre-buffer: #define A 1
// CHECK-NEXT: pre-buffer: #define B 2
// CHECK-NEXT: pre-buffer: #define F(x) (x)+1
// CHECK-NEXT: pre-buffer: #define E
// CHECK-NEXT: pre-buffer: #undef C
// CHECK-NEXT: pre-buffer: #add_include "inc/"
// CHECK-NEXT: pre-buffer: #split_include
// CHECK-NEXT: pre-buffer: #add_include "dir/"
// CHECK-NEXT: pre-buffer: #add_isystem "sys/"
// CHECK-NEXT: pre-buffer: #add_dirafter "late/"
// CHECK-NEXT: pre-buffer: #nostdinc
// CHECK-NOT: pre-buffer:
