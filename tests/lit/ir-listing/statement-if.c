// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// An if statement branches to its two blocks; with an else both paths
// meet in a join block. A logical not as the condition exchanges the
// branches instead of making an instruction; a constant condition is a
// plain branch that leaves the other block unreached.

int g;

void if_else(int a)
{
	if (a > 1)
		g = 1;
	else
		g = 2;
	g = 3;
}
// CHECK-LABEL: if_else:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r1 <- 0[a]
// CHECK-NEXT: setgt.32    %r2 <- %r1, $1
// CHECK-NEXT: cbr         %r2, .L1, .L2
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: store.32    $1 -> 0[g]
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L2:
// CHECK-NEXT: store.32    $2 -> 0[g]
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: store.32    $3 -> 0[g]
// CHECK-NEXT: br          .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L4:
// CHECK-NEXT: ret

void if_not(int a)
{
	if (!a)
		g = 1;
}
// CHECK-LABEL: if_not:
// CHECK-NEXT: .L5:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r3 <- 0[a]
// CHECK-NEXT: setne.1     %r4 <- %r3, $0
// CHECK-NEXT: cbr         %r4, .L7, .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L6:
// CHECK-NEXT: store.32    $1 -> 0[g]
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: ret

void if_constant(void)
{
	if (1)
		g = 1;
	else
		g = 2;
}
// CHECK-LABEL: if_constant:
// CHECK-NEXT: .L8:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: store.32    $1 -> 0[g]
// CHECK-NEXT: br          .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L10:
// CHECK-NEXT: store.32    $2 -> 0[g]
// CHECK-NEXT: br          .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L11:
// CHECK-NEXT: ret

void if_float(double d)
{
	if (d)
		g = 1;
}
// CHECK-LABEL: if_float:
// CHECK-NEXT: .L12:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[d]
// CHECK-NEXT: load.64     %r5 <- 0[d]
// CHECK-NEXT: setfval.64  %r6 <- 0.000000e+00
// CHECK-NEXT: fcmpune.1   %r7 <- %r5, %r6
// CHECK-NEXT: cbr         %r7, .L13, .L14
// CHECK-EMPTY:
// CHECK-NEXT: .L13:
// CHECK-NEXT: store.32    $1 -> 0[g]
// CHECK-NEXT: br          .L14
// CHECK-EMPTY:
// CHECK-NEXT: .L14:
// CHECK-NEXT: ret

void if_bool(_Bool b)
{
	if (b)
		g = 1;
}
// CHECK-LABEL: if_bool:
// CHECK-NEXT: .L15:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.1     %arg1 -> 0[b]
// CHECK-NEXT: load.1      %r8 <- 0[b]
// CHECK-NEXT: cbr         %r8, .L16, .L17
// CHECK-EMPTY:
// CHECK-NEXT: .L16:
// CHECK-NEXT: store.32    $1 -> 0[g]
// CHECK-NEXT: br          .L17
// CHECK-EMPTY:
// CHECK-NEXT: .L17:
// CHECK-NEXT: ret
