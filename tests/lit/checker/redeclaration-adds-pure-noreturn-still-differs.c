// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines --implicit-check-not=error: %s
// Only pure and noreturn of the function itself may be added by a later
// declaration. Another modifier beside them, a qualifier of the return
// type, and a pointer to a function that gains or loses noreturn still
// make the types differ.
static int count(int n);
static volatile __attribute__((pure)) int count(int n) { return n; }
static const char *name(void);
static __attribute__((pure)) char *name(void) { return ""; }
void (*on_exit_hook)(void);
__attribute__((noreturn)) void (*on_exit_hook)(void);
__attribute__((noreturn)) void (*on_abort_hook)(void);
void (*on_abort_hook)(void);
// CHECK:      {{.*}}.c:7:43: error: symbol 'count' redeclared with different type (different modifiers):
// CHECK-NEXT: {{.*}}.c:7:43:    int static volatile [pure] [signed] [toplevel] count( ... )
// CHECK-NEXT: {{.*}}.c:6:12: note: previously declared as:
// CHECK-NEXT: {{.*}}.c:6:12:    int static [signed] [toplevel] count( ... )
// CHECK-NEXT: {{.*}}.c:9:35: error: symbol 'name' redeclared with different type (different modifiers):
// CHECK-NEXT: {{.*}}.c:9:35:    char *static [pure] [toplevel] name( ... )
// CHECK-NEXT: {{.*}}.c:8:19: note: previously declared as:
// CHECK-NEXT: {{.*}}.c:8:19:    char const *static [toplevel] name( ... )
// CHECK-NEXT: {{.*}}.c:11:32: error: symbol 'on_exit_hook' redeclared with different type (different modifiers):
// CHECK-NEXT: {{.*}}.c:11:32:    void ( [noreturn] *[addressable] [toplevel] on_exit_hook )( ... )
// CHECK-NEXT: {{.*}}.c:10:6: note: previously declared as:
// CHECK-NEXT: {{.*}}.c:10:6:    void ( *[addressable] [toplevel] on_exit_hook )( ... )
// CHECK-NEXT: {{.*}}.c:13:6: error: symbol 'on_abort_hook' redeclared with different type (different modifiers):
// CHECK-NEXT: {{.*}}.c:13:6:    void ( *[addressable] [toplevel] on_abort_hook )( ... )
// CHECK-NEXT: {{.*}}.c:12:32: note: previously declared as:
// CHECK-NEXT: {{.*}}.c:12:32:    void ( [noreturn] *[addressable] [toplevel] on_abort_hook )( ... )
