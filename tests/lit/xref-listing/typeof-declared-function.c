// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines --implicit-check-not=warning: --implicit-check-not=error: %s
// A declaration with the typeof of a function declares a function: without
// static it is extern, as `int k(int);` is, and no definition is reported
// for it, at file level or inside a body. A static one is reported, and it
// shares the definer's type and body without defining it: the body's uses
// are reported once, for the definer, also when it is declared inside
// that very body.
int x;
int g(int a) { typeof(g) h; return x + a; }
typeof(g) k;
static typeof(g) m;
int u(int a) { static typeof(u) n; return m(a) + n(a); }
// CHECK:      FILE: {{.*}}typeof-declared-function.c
// CHECK-EMPTY:
// CHECK-NEXT:    8:5                    def   v x                                int
// CHECK-NEXT:    9:5                    def   f g                                int ( ... )
// CHECK-NEXT:    9:7   g                def . v a                                int
// CHECK-NEXT:    9:36  g                -r-   v x                                int
// CHECK-NEXT:    9:40  g                -r- . v a                                int
// CHECK-NEXT:   11:15                   ---   f g                                int ( ... )
// CHECK-NEXT:   11:18                   def   f m                                int ( ... )
// CHECK-NEXT:   12:5                    def   f u                                int ( ... )
// CHECK-NEXT:   12:7   u                def . v a                                int
// CHECK-NEXT:   12:30  u                ---   f u                                int ( ... )
// CHECK-NEXT:   12:33  u                def . f n                                int ( ... )
// CHECK-NEXT:   12:43  u                --r   f m                                int ( ... )
// CHECK-NEXT:   12:45  u                -r- . v a                                int
// CHECK-NEXT:   12:50  u                --r . f n                                int ( ... )
// CHECK-NEXT:   12:52  u                -r- . v a                                int
// CHECK-NOT: {{.}}
