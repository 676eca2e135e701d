// RUN: %ir-listing -nostdinc %s 2>&1 >/dev/null | FileCheck --match-full-lines %s
// A pointer kept in one address space that points into another carries
// one space at each level: reading, writing or passing the pointer is no
// "multiple address spaces given". Mixing the spaces of one level still
// draws the warnings of a conversion.
#define AS1 __attribute__((address_space(1)))
#define AS2 __attribute__((address_space(2)))
void take(int AS1 *);
void f(int AS1 * AS2 *q) { *q = 0; }
int AS1 *g(int AS1 * AS2 *q) { return *q; }
void h(int * AS2 *q, int AS1 **r) { *q = 0; *r = 0; }
void k(int AS1 * AS2 *q, int AS1 *p) { take(*q); *q = p; p = *q; if (*q == p) take(p); }
typedef int AS1 *as1_pointer;
void l(as1_pointer AS2 *q) { *q = 0; take(*q); }
// A handler pointer into one space, in a table reached through a pointer
// into another.
typedef void handler_fn(int);
typedef handler_fn AS1 *handler_t;
struct action { handler_t handler; };
struct table { struct action action[4]; };
struct task { struct table AS2 *table; };
void ignore(struct task *t, int i) { t->table->action[i].handler = (handler_t)1; }
handler_t current(struct task *t, int i) { return t->table->action[i].handler; }
void wrong(int AS1 * AS2 *q, int AS2 *r) { *q = r; }
// CHECK-NOT: {{.*}}multiple address spaces{{.*}}
// CHECK: {{.*}}address-space-pointer-to-pointer.c:24:47: warning: incorrect type in assignment (different address spaces)
// CHECK-NEXT: {{.*}}address-space-pointer-to-pointer.c:24:47:    expected int <asn:1> *<asn:2>
// CHECK-NEXT: {{.*}}address-space-pointer-to-pointer.c:24:47:    got int <asn:2> *r
// CHECK-NOT: {{.*}}multiple address spaces{{.*}}
