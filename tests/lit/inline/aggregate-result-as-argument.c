// RUN: %ir-listing -nostdinc -Woverride-init -fno-optim %s 2>/dev/null | FileCheck --match-full-lines %s
// RUN: %ir-listing -nostdinc -Woverride-init %s 2>&1 >/dev/null | FileCheck --check-prefix=QUIET %s
// RUN: %unssa-listing -nostdinc -Woverride-init %s 2>&1 >/dev/null | FileCheck --check-prefix=QUIET %s
// The result of an inline function whose local is initialized with nested
// braced lists, passed to another inline function: the initializer is
// expanded as the argument and again as the argument variable's value. It
// is sorted and checked once: nothing is reported twice or out of place,
// and the stores keep the order of the members.
struct p { int r, c; };
struct s { int a; int b; struct p e; int v[2]; };
static inline struct s make(int x) { struct s v = { x, x + 1, { 1, 2 }, { 3, 4 } }; return v; }
static inline struct s both(int x) { struct s v = { .a = x, .a = 1 }; return v; }
static inline int first(struct s v) { return v.a; }
int use(int x) { return first(make(x)) + first(both(x)); }
// CHECK-LABEL: use:
// CHECK: 	store.32    %arg1 -> 0[v]
// CHECK-NEXT: 	add.32      %r{{[0-9]+}} <- %arg1, $1
// CHECK-NEXT: 	store.32    %r{{[0-9]+}} -> 4[v]
// CHECK-NEXT: 	store.32    $1 -> 8[v]
// CHECK-NEXT: 	store.32    $2 -> 12[v]
// CHECK-NEXT: 	store.32    $3 -> 16[v]
// CHECK-NEXT: 	store.32    $4 -> 20[v]
// QUIET: {{.*}}aggregate-result-as-argument.c:12:53: warning: Initializer entry defined twice
// QUIET-NEXT: {{.*}}aggregate-result-as-argument.c:12:61:   also defined here
// QUIET-NOT: {{.*}}defined twice
