// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// The right side of an assignment is evaluated before the left side's
// address. A compound assignment loads the old value, computes in the
// common type of both sides and stores the result converted back; a
// compound shift computes in the left side's promoted type, so a long
// keeps its upper half and a signed int shifts arithmetically whatever
// the type of the count.

extern int *where(void);

void plain(int v)
{
	*where() = v;
}
// CHECK-LABEL: plain:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[v]
// CHECK-NEXT: load.32     %r1 <- 0[v]
// CHECK-NEXT: call.64     %r2 <- where
// CHECK-NEXT: store.32    %r1 -> 0[%r2]
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: ret

long shift_long(long x)
{
	x <<= 1;
	return x;
}
// CHECK-LABEL: shift_long:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[x]
// CHECK-NEXT: load.64     %r3 <- 0[x]
// CHECK-NEXT: shl.64      %r4 <- %r3, $1
// CHECK-NEXT: store.64    %r4 -> 0[x]
// CHECK-NEXT: load.64     %r5 <- 0[x]
// CHECK-NEXT: phisrc.64   %phi1(return) <- %r5
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: phi.64      %r6 <- %phi1(return)
// CHECK-NEXT: ret.64      %r6

int shift_signed(int x)
{
	x >>= 1u;
	return x;
}
// CHECK-LABEL: shift_signed:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[x]
// CHECK-NEXT: load.32     %r7 <- 0[x]
// CHECK-NEXT: asr.32      %r8 <- %r7, $1
// CHECK-NEXT: store.32    %r8 -> 0[x]
// CHECK-NEXT: load.32     %r9 <- 0[x]
// CHECK-NEXT: phisrc.32   %phi2(return) <- %r9
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: phi.32      %r10 <- %phi2(return)
// CHECK-NEXT: ret.32      %r10

char shift_char(char c, long n)
{
	c <<= n;
	return c;
}
// CHECK-LABEL: shift_char:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.8     %arg1 -> 0[c]
// CHECK-NEXT: store.64    %arg2 -> 0[n]
// CHECK-NEXT: load.64     %r11 <- 0[n]
// CHECK-NEXT: load.8      %r12 <- 0[c]
// CHECK-NEXT: sext.32     %r13 <- (8) %r12
// CHECK-NEXT: shl.32      %r14 <- %r13, %r11
// CHECK-NEXT: trunc.8     %r15 <- (32) %r14
// CHECK-NEXT: store.8     %r15 -> 0[c]
// CHECK-NEXT: load.8      %r16 <- 0[c]
// CHECK-NEXT: phisrc.8    %phi3(return) <- %r16
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: phi.8       %r17 <- %phi3(return)
// CHECK-NEXT: ret.8       %r17

void widen(char *c, double *d, int i)
{
	*c += i;
	*d *= i;
}
// CHECK-LABEL: widen:
// CHECK-NEXT: .L8:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[c]
// CHECK-NEXT: store.64    %arg2 -> 0[d]
// CHECK-NEXT: store.32    %arg3 -> 0[i]
// CHECK-NEXT: load.32     %r18 <- 0[i]
// CHECK-NEXT: load.64     %r19 <- 0[c]
// CHECK-NEXT: load.8      %r20 <- 0[%r19]
// CHECK-NEXT: sext.32     %r21 <- (8) %r20
// CHECK-NEXT: add.32      %r22 <- %r21, %r18
// CHECK-NEXT: trunc.8     %r23 <- (32) %r22
// CHECK-NEXT: store.8     %r23 -> 0[%r19]
// CHECK-NEXT: load.32     %r24 <- 0[i]
// CHECK-NEXT: scvtf.64    %r25 <- (32) %r24
// CHECK-NEXT: load.64     %r26 <- 0[d]
// CHECK-NEXT: load.64     %r27 <- 0[%r26]
// CHECK-NEXT: fmul.64     %r28 <- %r27, %r25
// CHECK-NEXT: store.64    %r28 -> 0[%r26]
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: ret
