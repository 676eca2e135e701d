// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// A struct that no declared symbol reaches is never examined, so its
// member use carries no kind letters and both checks fire.
struct q { int m; };
int f(void *p) { return ((struct q *)p)->m; }
// CHECK-DAG: {{.*}}warning-member-kind.c:5:40: warning: r_member bad sym type=7 kind=0
// CHECK-DAG: {{.*}}warning-member-kind.c:5:40: warning: r_member bad mem->kind = 0
