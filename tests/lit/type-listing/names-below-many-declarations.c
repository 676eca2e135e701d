// RUN: %type-listing -nostdinc -Wno-decl %s 2>&1 | FileCheck --implicit-check-not='{{warning|error}}' %s
// A tag or a label is found below any number of ordinary declarations of
// the same name that came after it.
int x;
struct x { int m; };
int x;
int x;
int x;
int get(struct x *q) { return q->m; }
int loop(int n)
{
l:
	;
	int l;
	int l;
	int l;
	if (n--)
		goto l;
	return n;
}
// CHECK:      int [addressable] [toplevel] x;
// CHECK-NEXT: int [addressable] [toplevel] x;
// CHECK-NEXT: int [addressable] [toplevel] x;
// CHECK-NEXT: int [addressable] [toplevel] x;
// CHECK-NEXT: int extern [addressable] [signed] [toplevel] get( ... );
// CHECK-NEXT: int extern [addressable] [signed] [toplevel] loop( ... );
