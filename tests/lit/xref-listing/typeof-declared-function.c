// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines --implicit-check-not=warning: --implicit-check-not=error: %s
// A function declared with the typeof of a defined one, at file level or
// inside the defined function's own body, shares its body without defining
// it: the body's uses are reported once, for the definer.
int x;
int g(int a) { typeof(g) h; return x + a; }
typeof(g) k;
// CHECK:      FILE: {{.*}}typeof-declared-function.c
// CHECK-EMPTY:
// CHECK-NEXT:    5:5                    def   v x                                int
// CHECK-NEXT:    6:5                    def   f g                                int ( ... )
// CHECK-NEXT:    6:7   g                def . v a                                int
// CHECK-NEXT:    6:23  g                ---   f g                                int ( ... )
// CHECK-NEXT:    6:26  g                def . f h                                int ( ... )
// CHECK-NEXT:    6:36  g                -r-   v x                                int
// CHECK-NEXT:    6:40  g                -r- . v a                                int
// CHECK-NEXT:    7:8                    ---   f g                                int ( ... )
// CHECK-NEXT:    7:11                   def   f k                                int ( ... )
