// RUN: %type-listing -nostdinc %s > %t.out 2> %t.err
// RUN: FileCheck %s --check-prefix=OUT < %t.out
// RUN: FileCheck %s --check-prefix=ERR < %t.err
// A parameter's name is visible in the declarators of the parameters after
// it (int a[n] sizes by the parameter n), also inside the parameter list of
// a function-pointer parameter, and is gone again after the list: the
// file-level n, s and T are what later code sees.

typedef int T;
int n;
void f(int n, int a[n]);
void g(int m, void (*cb)(int k, int b[k]), int c[m]) { c[0] = m; }
int s;
void h(int s, int d[s]) { d[0] = s; }
int after(void) { return n + s; }
void i(int T, int e[T]);
T j;

// OUT:      int [addressable] [toplevel] n;
// OUT-NEXT: void extern [addressable] [toplevel] g( ... );
// OUT-NEXT: int [addressable] [toplevel] s;
// OUT-NEXT: void extern [addressable] [toplevel] h( ... );
// OUT-NEXT: int extern [addressable] [signed] [toplevel] after( ... );
// OUT-NEXT: int [addressable] [toplevel] [usertype] j;
// ERR:      parameter-names-in-later-parameters.c:12:50: warning: Variable length array is used.
// ERR-NEXT: parameter-names-in-later-parameters.c:14:21: warning: Variable length array is used.
// ERR-NOT:  {{.}}
