struct t { int a; int :3; int d; } z = { 1, 4 };
struct u { int :3; int a; } w[2] = { 5, 6 };
struct s { int a; struct { int b, c; }; int d; } x = { 1, 2, 3, 4 };
struct p { int x, y; } arr[2] = { 1, 2, 3, 4 };
struct q { struct p a; int z; } c = { 1, 2, 3 };
struct v { unsigned op:16; unsigned :4; int ext:9; struct { unsigned a:1, b:1; } in; const char *p; };
static const struct v tab[] = { { 0xa0, -1, { 1, 0 }, "m" }, 7, 3, 1, 1, "n" };
struct m { char s[4]; int x; };
struct n { struct m in; int y; } b = { "ab", 2, 3 };
struct g { int v[3]; int w; } f = { .v[1] = 1, 2, 3 };
struct q e = { .a.y = 1, 2 };
// Positional initializer entries are stored as writes of the members C
// gives them to: unnamed bit-fields take none, unnamed struct members are
// gone through, and a value without braces on an aggregate starts it.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/x.c
// RUN: cd %t && %refbank add -nostdinc x.c
// RUN: cd %t && %refbank search -k m -m w -f '%%l:%%c %%C %%n %%m' | FileCheck --match-full-lines %s
// CHECK:1:42 z t.a -w-
// CHECK-NEXT:1:45 z t.d -w-
// CHECK-NEXT:2:38 w u.a -w-
// CHECK-NEXT:2:41 w u.a -w-
// CHECK-NEXT:3:56 x s.a -w-
// CHECK-NEXT:3:59 x s.b -w-
// CHECK-NEXT:3:62 x s.c -w-
// CHECK-NEXT:3:65 x s.d -w-
// CHECK-NEXT:4:35 arr p.x -w-
// CHECK-NEXT:4:38 arr p.y -w-
// CHECK-NEXT:4:41 arr p.x -w-
// CHECK-NEXT:4:44 arr p.y -w-
// CHECK-NEXT:5:39 c p.x -w-
// CHECK-NEXT:5:39 c q.a -w-
// CHECK-NEXT:5:42 c p.y -w-
// CHECK-NEXT:5:45 c q.z -w-
// CHECK-NEXT:7:35 tab v.op -w-
// CHECK-NEXT:7:41 tab v.ext -w-
// CHECK-NEXT:7:45 tab v.in -w-
// CHECK-NEXT:7:47 tab v:in.a -w-
// CHECK-NEXT:7:50 tab v:in.b -w-
// CHECK-NEXT:7:55 tab v.p -w-
// CHECK-NEXT:7:62 tab v.op -w-
// CHECK-NEXT:7:65 tab v.ext -w-
// CHECK-NEXT:7:68 tab v.in -w-
// CHECK-NEXT:7:68 tab v:in.a -w-
// CHECK-NEXT:7:71 tab v:in.b -w-
// CHECK-NEXT:7:74 tab v.p -w-
// CHECK-NEXT:9:40 b m.s -w-
// CHECK-NEXT:9:40 b n.in -w-
// CHECK-NEXT:9:46 b m.x -w-
// CHECK-NEXT:9:49 b n.y -w-
// CHECK-NEXT:10:37 f g.v -w-
// CHECK-NEXT:10:51 f g.w -w-
// CHECK-NEXT:11:16 e p.y -w-
// CHECK-NEXT:11:16 e q.a -w-
// CHECK-NEXT:11:26 e q.z -w-
// CHECK-NOT:{{.}}
