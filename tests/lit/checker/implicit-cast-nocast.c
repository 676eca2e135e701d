// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// An implicit conversion that changes the underlying type of a nocast value
// warns, naming the side that is nocast. A conversion that keeps the
// underlying type (the nocast bit or const is all that differs) and an
// explicit cast are silent.
typedef unsigned long __attribute__((nocast)) nc_t;
typedef int __attribute__((nocast)) nci_t;
nc_t a, b;
nci_t n;
unsigned long u;
int i;
void take(nc_t);
nc_t arr[2];
void t1(void) { i = a; }
// CHECK: implicit-cast-nocast.c:[[@LINE-1]]:21: warning: implicit cast from nocast type
void t2(void) { a = i; }
// CHECK-NEXT: implicit-cast-nocast.c:[[@LINE-1]]:21: warning: implicit cast to nocast type
void t3(void) { a = n; }
// CHECK-NEXT: implicit-cast-nocast.c:[[@LINE-1]]:21: warning: implicit cast to/from nocast type
void t4(void) { take(i); }
// CHECK-NEXT: implicit-cast-nocast.c:[[@LINE-1]]:22: warning: implicit cast to nocast type
void t5(void) { i = arr[1]; }
// CHECK-NEXT: implicit-cast-nocast.c:[[@LINE-1]]:24: warning: implicit cast from nocast type
void s1(void) { u = a; a = u; a = b; take(u); a + 1; a + i; }
void s2(void) { const nc_t c = a; }
void s3(void) { a = (nc_t)i; i = (int)a; }
// CHECK-NOT: warning
