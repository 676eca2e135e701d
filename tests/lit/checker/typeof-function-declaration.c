// RUN: %ir-listing -nostdinc %s 2>&1 | FileCheck --check-prefix=IR --implicit-check-not=warning: %s
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines --implicit-check-not=warning: %s
// A declaration whose type is the typeof of a function declares a function,
// as glibc's aliases do: extern unless static, so not a definition of this
// file and no "was not declared" warning; also through a dereferenced
// function pointer, a chain of typeofs and at block scope. A pointer
// declared through such a typeof is an object, as before.
int f(void);
__typeof (f) g;
int (*fp)(int);
__typeof (*fp) h;
__typeof (g) i;
static __typeof (f) s;
__typeof (f) *pf;
void die(void);
__typeof (die) die2 __attribute__((noreturn));
static int use(void) { __typeof (f) k; return k() + g() + h(1) + i() + s() + pf(); }
static void stop(void) { die2(); }
// IR:      {{.*}}.c:10:5: warning: symbol 'fp' was not declared. Should it be static?
// IR-NEXT: {{.*}}.c:14:14: warning: symbol 'pf' was not declared. Should it be static?
// IR-LABEL: use:
// IR:      call.32     %r{{[0-9]+}} <- k
// IR:      call.32     %r{{[0-9]+}} <- g
// IR-LABEL: stop:
// IR:      call        die2
// IR-NEXT: unreachable
// CHECK:      int ( *[addressable] [toplevel] fp )( ... );
// CHECK-NEXT: int static [signed] [toplevel] s( ... );
// CHECK-NEXT: int ( *[addressable] [toplevel] pf )( ... );
// CHECK-NEXT: int static [signed] [toplevel] use( ... );
// CHECK-NEXT: void static [toplevel] stop( ... );
// CHECK-NOT: {{.}}
