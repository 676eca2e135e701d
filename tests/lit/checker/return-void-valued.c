// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --check-prefix=QUIET --allow-empty %s
// RUN: %type-listing -nostdinc -Wreturn-void %s 2>&1 | FileCheck --check-prefix=WARN %s
// Returning a void call from a void function is allowed; -Wreturn-void
// points it out at the return statement.
void h(void);
void k(void) { return h(); }
// QUIET-NOT: warning
// QUIET-NOT: error
// WARN: return-void-valued.c:6:16: warning: returning void-valued expression
// WARN-NOT: error
