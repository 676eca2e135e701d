// Under -E a token that starts a line is preceded by a newline and one tab
// per column past the first, at most three; tokens of one line keep a blank
// where the source had white space and nothing where it had none. The
// pre-buffer comes first, as one empty line.
// RUN: sh -c 'echo BEGIN; %token-listing -nostdinc %s' 2>/dev/null | FileCheck --match-full-lines --strict-whitespace %s
int a;
int b;
 c
  d
   e
    f
        g
h(i)  +j ;
// CHECK:BEGIN
// CHECK-EMPTY:
// CHECK-NEXT:int a;
// CHECK-NEXT:int b;
// CHECK-NEXT:	c
// CHECK-NEXT:		d
// CHECK-NEXT:			e
// CHECK-NEXT:			f
// CHECK-NEXT:			g
// CHECK-NEXT:h(i) +j ;
// CHECK-NOT:{{.}}
