// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// while and for loops test at a top block and jump back to it from the
// continue block; a loop without condition branches from its top block
// straight into the body; a do-while loop tests at the end of the
// continue block and jumps back to the body block. break and continue
// branch to the end and continue blocks.

extern int f(int);

void for_loop(int n)
{
	for (int i = 0; i < n; i++)
		f(i);
}
// CHECK-LABEL: for_loop:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[n]
// CHECK-NEXT: store.32    $0 -> 0[i]
// CHECK-NEXT: br          .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L4:
// CHECK-NEXT: load.32     %r1 <- 0[i]
// CHECK-NEXT: load.32     %r2 <- 0[n]
// CHECK-NEXT: setlt.32    %r3 <- %r1, %r2
// CHECK-NEXT: cbr         %r3, .L1, .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: load.32     %r4 <- 0[i]
// CHECK-NEXT: call.32     %r5 <- f, %r4
// CHECK-NEXT: br          .L2
// CHECK-EMPTY:
// CHECK-NEXT: .L2:
// CHECK-NEXT: load.32     %r6 <- 0[i]
// CHECK-NEXT: add.32      %r7 <- %r6, $1
// CHECK-NEXT: store.32    %r7 -> 0[i]
// CHECK-NEXT: br          .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: ret

void while_loop(int n)
{
	while (n)
		if (f(n--))
			continue;
}
// CHECK-LABEL: while_loop:
// CHECK-NEXT: .L5:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[n]
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: load.32     %r9 <- 0[n]
// CHECK-NEXT: setne.1     %r10 <- %r9, $0
// CHECK-NEXT: cbr         %r10, .L6, .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L6:
// CHECK-NEXT: load.32     %r11 <- 0[n]
// CHECK-NEXT: sub.32      %r12 <- %r11, $1
// CHECK-NEXT: store.32    %r12 -> 0[n]
// CHECK-NEXT: call.32     %r13 <- f, %r11
// CHECK-NEXT: setne.1     %r14 <- %r13, $0
// CHECK-NEXT: cbr         %r14, .L10, .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L10:
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L11:
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: ret

void do_while(int n)
{
	do
		n = f(n);
	while (n > 0);
}
// CHECK-LABEL: do_while:
// CHECK-NEXT: .L12:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[n]
// CHECK-NEXT: br          .L13
// CHECK-EMPTY:
// CHECK-NEXT: .L13:
// CHECK-NEXT: load.32     %r16 <- 0[n]
// CHECK-NEXT: call.32     %r17 <- f, %r16
// CHECK-NEXT: store.32    %r17 -> 0[n]
// CHECK-NEXT: br          .L14
// CHECK-EMPTY:
// CHECK-NEXT: .L14:
// CHECK-NEXT: load.32     %r18 <- 0[n]
// CHECK-NEXT: setgt.32    %r19 <- %r18, $0
// CHECK-NEXT: cbr         %r19, .L13, .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L15:
// CHECK-NEXT: ret

void forever(void)
{
	for (;;)
		if (f(0))
			break;
}
// CHECK-LABEL: forever:
// CHECK-NEXT: .L16:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: br          .L20
// CHECK-EMPTY:
// CHECK-NEXT: .L20:
// CHECK-NEXT: br          .L17
// CHECK-EMPTY:
// CHECK-NEXT: .L17:
// CHECK-NEXT: call.32     %r21 <- f, $0
// CHECK-NEXT: setne.1     %r22 <- %r21, $0
// CHECK-NEXT: cbr         %r22, .L21, .L22
// CHECK-EMPTY:
// CHECK-NEXT: .L21:
// CHECK-NEXT: br          .L19
// CHECK-EMPTY:
// CHECK-NEXT: .L22:
// CHECK-NEXT: br          .L18
// CHECK-EMPTY:
// CHECK-NEXT: .L18:
// CHECK-NEXT: br          .L20
// CHECK-EMPTY:
// CHECK-NEXT: .L19:
// CHECK-NEXT: ret
