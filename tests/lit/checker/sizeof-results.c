// RUN: %type-listing -nostdinc -m64 %s 2>&1 | FileCheck %s
// Sizes and alignments on x86-64, read back through array sizes.
struct s { char c; int i; double d; };
int arr[10];
int *p;
char a[sizeof(int)];
char b[sizeof(struct s)];
char c[sizeof arr];
char d[sizeof(arr + 0)];
char e[sizeof(*&arr)];
char f[sizeof(&arr)];
char g[_Alignof(double)];
char h[__alignof__(short)];
char i[__alignof__(struct s)];
char j[__sizeof_ptr__(p)];
char k[__sizeof_ptr__(arr)];
char l[__builtin_offsetof(struct s, d)];
char m[sizeof(_Bool)];
// CHECK-NOT:  {{warning|error}}
// CHECK:      char [addressable] [toplevel] a[4];
// CHECK-NEXT: char [addressable] [toplevel] b[16];
// CHECK-NEXT: char [addressable] [toplevel] c[40];
// CHECK-NEXT: char [addressable] [toplevel] d[8];
// CHECK-NEXT: char [addressable] [toplevel] e[40];
// CHECK-NEXT: char [addressable] [toplevel] f[8];
// CHECK-NEXT: char [addressable] [toplevel] g[8];
// CHECK-NEXT: char [addressable] [toplevel] h[2];
// CHECK-NEXT: char [addressable] [toplevel] i[8];
// CHECK-NEXT: char [addressable] [toplevel] j[4];
// CHECK-NEXT: char [addressable] [toplevel] k[40];
// CHECK-NEXT: char [addressable] [toplevel] l[8];
// CHECK-NEXT: char [addressable] [toplevel] m[1];
