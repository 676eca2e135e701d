// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// A scalar local is stored its initial value; an aggregate is first
// cleared by one store of the whole object, then stored element by
// element. A range designator stores its value into every element of the
// range, also when the value is itself a list whose positions are then
// counted from each element. A static local is not initialized in code.

struct pt { int x, y; };

int scalar(int a)
{
	int b = a + 1;
	static int s = 5;
	return b + s;
}
// CHECK-LABEL: scalar:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r1 <- 0[a]
// CHECK-NEXT: add.32      %r2 <- %r1, $1
// CHECK-NEXT: store.32    %r2 -> 0[b]
// CHECK-NEXT: load.32     %r3 <- 0[b]
// CHECK-NEXT: add.32      %r4 <- %r3, $5
// CHECK-NEXT: phisrc.32   %phi1(return) <- %r4
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: phi.32      %r5 <- %phi1(return)
// CHECK-NEXT: ret.32      %r5

int designated(void)
{
	struct pt p = { .y = 2 };
	int a[4] = { [1] = 7, 8 };
	return p.y + a[2];
}
// CHECK-LABEL: designated:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    $0 -> 0[p]
// CHECK-NEXT: store.32    $2 -> 4[p]
// CHECK-NEXT: store.128   $0 -> 0[a]
// CHECK-NEXT: store.32    $7 -> 4[a]
// CHECK-NEXT: store.32    $8 -> 8[a]
// CHECK-NEXT: load.32     %r6 <- 8[a]
// CHECK-NEXT: add.32      %r7 <- $2, %r6
// CHECK-NEXT: phisrc.32   %phi2(return) <- %r7
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: phi.32      %r8 <- %phi2(return)
// CHECK-NEXT: ret.32      %r8

int ranges(void)
{
	int a[4] = { [0 ... 3] = 7 };
	struct pt t[3] = { [0 ... 1] = { 5, 6 }, [2].y = 9 };
	return a[2] + t[1].y;
}
// CHECK-LABEL: ranges:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.128   $0 -> 0[a]
// CHECK-NEXT: store.32    $7 -> 0[a]
// CHECK-NEXT: store.32    $7 -> 4[a]
// CHECK-NEXT: store.32    $7 -> 8[a]
// CHECK-NEXT: store.32    $7 -> 12[a]
// CHECK-NEXT: store.192   $0 -> 0[t]
// CHECK-NEXT: store.32    $5 -> 0[t]
// CHECK-NEXT: store.32    $6 -> 4[t]
// CHECK-NEXT: store.32    $5 -> 8[t]
// CHECK-NEXT: store.32    $6 -> 12[t]
// CHECK-NEXT: store.32    $9 -> 20[t]
// CHECK-NEXT: load.32     %r9 <- 8[a]
// CHECK-NEXT: load.32     %r10 <- 12[t]
// CHECK-NEXT: add.32      %r11 <- %r9, %r10
// CHECK-NEXT: phisrc.32   %phi3(return) <- %r11
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: phi.32      %r12 <- %phi3(return)
// CHECK-NEXT: ret.32      %r12

char big(void)
{
	char buffer[4 << 20] = "";
	return buffer[1];
}
// CHECK-LABEL: big:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.33554432 $0 -> 0[buffer]
// CHECK-NEXT: load.8      %r13 <- 0[""]
// CHECK-NEXT: store.8     %r13 -> 0[buffer]
// CHECK-NEXT: load.8      %r14 <- 1[buffer]
// CHECK-NEXT: phisrc.8    %phi4(return) <- %r14
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: phi.8       %r15 <- %phi4(return)
// CHECK-NEXT: ret.8       %r15
