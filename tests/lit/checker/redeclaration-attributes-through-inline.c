// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines --implicit-check-not=error: %s
// RUN: %ir-listing -nostdinc %s 2>&1 | FileCheck --check-prefix=IR %s
// An extern gnu_inline definition lies in the file's scope, between the
// global declarations before and after it; the attributes of the first
// declaration still reach the real definition through it, so the two
// agree (as gcc has it for glibc's atoi). Only the rule for definitions
// speaks. A block-scope extern declaration takes them as well: the call
// below does not return.
extern int f(int) __attribute__((pure));
extern __inline __attribute__((__gnu_inline__)) int f(int x) { return x; }
int f(int x) { return x + 1; }
extern void die(void) __attribute__((noreturn));
extern __inline __attribute__((__gnu_inline__)) void die(void) { for (;;); }
void die(void) { for (;;); }
static int g(int v) { extern void die(void); if (v < 0) die(); return v; }
// CHECK:      {{.*}}.c:11:5: warning: multiple definitions for function 'f'
// CHECK-NEXT: {{.*}}.c:10:53:  the previous one is here
// CHECK-NEXT: {{.*}}.c:14:6: warning: multiple definitions for function 'die'
// CHECK-NEXT: {{.*}}.c:13:54:  the previous one is here
// CHECK-NEXT: int extern [addressable] [pure] [signed] [toplevel] f( ... );
// CHECK-NEXT: void extern [addressable] [noreturn] [toplevel] die( ... );
// CHECK-NEXT: int static [signed] [toplevel] g( ... );
// IR-LABEL: g:
// IR:       call        die
// IR-NEXT:  unreachable
