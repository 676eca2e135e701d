// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines --implicit-check-not=error: --implicit-check-not=warning: %s
// RUN: %ir-listing -nostdinc %s 2>&1 | FileCheck --check-prefix=IR %s
// A declaration or definition may add pure or noreturn to the declarations
// of a function before it, as one after it takes them: the definitions
// below agree with their prototypes, as gcc has it. A call or an
// assignment sees the declaration in scope at its point: before the one
// that adds them the function is neither pure nor noreturn, after it both
// calls tell and the noreturn pointer takes the function.
static void *serve(void *arg);
static long add2(long a, long b);
static void halt(void);
__attribute__((noreturn)) void (*on_fatal)(void);
static void before(void) { on_fatal = halt; add2(1, 2); serve((void *)0); }
static void *__attribute__((noreturn)) serve(void *arg) { for (;;); }
static __attribute__((__pure__)) long add2(long a, long b) { return a + b; }
static void halt(void) __attribute__((noreturn));
static void halt(void) { for (;;); }
static void after(void) { on_fatal = halt; add2(1, 2); serve((void *)0); }
// The second declaration adds pure; the definition takes it and agrees
// with the first one as well.
int f(int);
int f(int) __attribute__((pure));
int f(int x) { return x; }
// Through a typedef name of the function type as well.
typedef void job(void);
static job run;
static __attribute__((noreturn)) job run;
static void run(void) { for (;;); }
// CHECK:      {{.*}}.c:13:37: warning: incorrect type in assignment (different modifiers)
// CHECK-NEXT: {{.*}}.c:13:37:    expected void ( [noreturn] *[addressable] [toplevel] on_fatal )( ... )
// CHECK-NEXT: {{.*}}.c:13:37:    got void ( * )( ... )
// CHECK-NEXT: void *static [toplevel] serve( ... );
// CHECK-NEXT: long static [signed] [toplevel] add2( ... );
// CHECK-NEXT: void static [addressable] [toplevel] halt( ... );
// CHECK-NEXT: void ( [noreturn] *[addressable] [assigned] [toplevel] on_fatal )( ... );
// CHECK-NEXT: void static [toplevel] before( ... );
// CHECK-NEXT: void *static [noreturn] [toplevel] serve( ... );
// CHECK-NEXT: long static [pure] [signed] [toplevel] add2( ... );
// CHECK-NEXT: void static [noreturn] [toplevel] halt( ... );
// CHECK-NEXT: void static [addressable] [noreturn] [toplevel] halt( ... );
// CHECK-NEXT: void static [toplevel] after( ... );
// CHECK-NEXT: int extern [addressable] [pure] [signed] [toplevel] f( ... );
// CHECK-NEXT: void static [toplevel] [usertype] run( ... );
// CHECK-NEXT: void static [noreturn] [toplevel] [usertype] run( ... );
// CHECK-NEXT: void static [noreturn] [toplevel] run( ... );
// IR-LABEL: before:
// IR-NEXT:  .L{{[0-9]+}}:
// IR-NEXT:  <entry-point>
// IR-NEXT:  ptrcast.64 [[CAST:%r[0-9]+]] <- (64) halt
// IR-NEXT:  store.64 [[CAST]] -> 0[on_fatal]
// IR-NEXT:  call.64 {{%r[0-9]+}} <- add2, $1, $2
// IR-NEXT:  call.64 {{%r[0-9]+}} <- serve, $0
// IR-NEXT:  ret
// IR-LABEL: after:
// IR-NEXT:  .L{{[0-9]+}}:
// IR-NEXT:  <entry-point>
// IR-NEXT:  ptrcast.64 [[CAST2:%r[0-9]+]] <- (64) halt
// IR-NEXT:  store.64 [[CAST2]] -> 0[on_fatal]
// IR-NEXT:  call.64 {{%r[0-9]+}} <- serve, $0
// IR-NEXT:  unreachable
