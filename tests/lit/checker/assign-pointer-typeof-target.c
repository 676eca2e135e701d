// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s --implicit-check-not=warning: --implicit-check-not=error:
// A pointer to a typeof of a qualified object keeps the qualifiers of its
// target from the first check on: a const char argument or initializer
// matches it, and a plain pointer still may not drop the const.
extern const char *cs;
extern volatile int *vi;
void takes(typeof(*cs) *p);
void first(const char *s) { takes(s); }
void later(const char *s) { typeof(*cs) *r = s; typeof(*vi) *w = vi; (void)r; (void)w; }
void dropped(void) { char *plain = (typeof(*cs) *)cs; (void)plain; }
// CHECK: assign-pointer-typeof-target.c:10:37: warning: incorrect type in initializer (different modifiers)
// CHECK-NEXT: assign-pointer-typeof-target.c:10:37:    expected char *plain
// CHECK-NEXT: assign-pointer-typeof-target.c:10:37:    got char const *
