// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s 2>/dev/null | FileCheck --match-full-lines %s
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s 2>&1 >/dev/null | FileCheck --check-prefix=WARN %s
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -Wno-pointer-to-int-cast -Wno-int-to-pointer-cast -fdump-ir=linearize %s 2>&1 >/dev/null | FileCheck --allow-empty --check-prefix=QUIET %s
// The conversion table: integers of the same size convert without an
// instruction, narrower ones truncate, wider ones extend by the source's
// signedness; pointers and integers of the same size convert by ptrtu and
// utptr, of other sizes through the pointer-sized integer with a warning
// (none for a void pointer, which converts like an unsigned integer);
// floating values convert by their own opcodes, and a floating value of
// the same size needs none.

int integers(long l, unsigned short us, signed char sc, unsigned u)
{
	return (int)l + (long)us + (long)sc + (int)u;
}
// CHECK-LABEL: integers:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[l]
// CHECK-NEXT: store.16    %arg2 -> 0[us]
// CHECK-NEXT: store.8     %arg3 -> 0[sc]
// CHECK-NEXT: store.32    %arg4 -> 0[u]
// CHECK-NEXT: load.64     %r1 <- 0[l]
// CHECK-NEXT: trunc.32    %r2 <- (64) %r1
// CHECK-NEXT: sext.64     %r3 <- (32) %r2
// CHECK-NEXT: load.16     %r4 <- 0[us]
// CHECK-NEXT: zext.64     %r5 <- (16) %r4
// CHECK-NEXT: add.64      %r6 <- %r3, %r5
// CHECK-NEXT: load.8      %r7 <- 0[sc]
// CHECK-NEXT: sext.64     %r8 <- (8) %r7
// CHECK-NEXT: add.64      %r9 <- %r6, %r8
// CHECK-NEXT: load.32     %r10 <- 0[u]
// CHECK-NEXT: sext.64     %r11 <- (32) %r10
// CHECK-NEXT: add.64      %r12 <- %r9, %r11
// CHECK-NEXT: trunc.32    %r13 <- (64) %r12
// CHECK-NEXT: phisrc.32   %phi1(return) <- %r13
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: phi.32      %r14 <- %phi1(return)
// CHECK-NEXT: ret.32      %r14

long pointers(char *p, long l)
{
	return (long)p + (long)(char *)l + (int)p + (long)(short *)p;
// WARN: {{.*}}conversions.c:[[@LINE-1]]:49: warning: non size-preserving pointer to integer cast
}
// CHECK-LABEL: pointers:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[p]
// CHECK-NEXT: store.64    %arg2 -> 0[l]
// CHECK-NEXT: load.64     %r15 <- 0[p]
// CHECK-NEXT: ptrtu.64    %r16 <- (64) %r15
// CHECK-NEXT: load.64     %r17 <- 0[l]
// CHECK-NEXT: utptr.64    %r18 <- (64) %r17
// CHECK-NEXT: ptrtu.64    %r19 <- (64) %r18
// CHECK-NEXT: add.64      %r20 <- %r16, %r19
// CHECK-NEXT: load.64     %r21 <- 0[p]
// CHECK-NEXT: ptrtu.64    %r22 <- (64) %r21
// CHECK-NEXT: trunc.32    %r23 <- (64) %r22
// CHECK-NEXT: sext.64     %r24 <- (32) %r23
// CHECK-NEXT: add.64      %r25 <- %r20, %r24
// CHECK-NEXT: load.64     %r26 <- 0[p]
// CHECK-NEXT: ptrcast.64  %r27 <- (64) %r26
// CHECK-NEXT: ptrtu.64    %r28 <- (64) %r27
// CHECK-NEXT: add.64      %r29 <- %r25, %r28
// CHECK-NEXT: phisrc.64   %phi2(return) <- %r29
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: phi.64      %r30 <- %phi2(return)
// CHECK-NEXT: ret.64      %r30

char *to_pointer(int i)
{
	return (char *)i;
// WARN: {{.*}}conversions.c:[[@LINE-1]]:24: warning: non size-preserving integer to pointer cast
}
// CHECK-LABEL: to_pointer:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[i]
// CHECK-NEXT: load.32     %r31 <- 0[i]
// CHECK-NEXT: sext.64     %r32 <- (32) %r31
// CHECK-NEXT: utptr.64    %r33 <- (64) %r32
// CHECK-NEXT: ptrcast.64  %r34 <- (64) %r33
// CHECK-NEXT: phisrc.64   %phi3(return) <- %r34
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: phi.64      %r35 <- %phi3(return)
// CHECK-NEXT: ret.64      %r35

void *to_void_pointer(int i, unsigned u, char *p)
{
	return (char *)((void *)i) + (long)(void *)u + (long)(void *)p;
}
// CHECK-LABEL: to_void_pointer:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[i]
// CHECK-NEXT: store.32    %arg2 -> 0[u]
// CHECK-NEXT: store.64    %arg3 -> 0[p]
// CHECK-NEXT: load.32     %r36 <- 0[i]
// CHECK-NEXT: sext.64     %r37 <- (32) %r36
// CHECK-NEXT: ptrcast.64  %r38 <- (64) %r37
// CHECK-NEXT: load.32     %r39 <- 0[u]
// CHECK-NEXT: zext.64     %r40 <- (32) %r39
// CHECK-NEXT: add.64      %r41 <- %r38, %r40
// CHECK-NEXT: load.64     %r42 <- 0[p]
// CHECK-NEXT: add.64      %r43 <- %r41, %r42
// CHECK-NEXT: phisrc.64   %phi4(return) <- %r43
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: phi.64      %r44 <- %phi4(return)
// CHECK-NEXT: ret.64      %r44

double floating(int i, unsigned u, float f, double d)
{
	return (double)i + (float)u + f + (int)d + (unsigned)d + (double)(double)d;
}
// CHECK-LABEL: floating:
// CHECK-NEXT: .L8:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[i]
// CHECK-NEXT: store.32    %arg2 -> 0[u]
// CHECK-NEXT: store.32    %arg3 -> 0[f]
// CHECK-NEXT: store.64    %arg4 -> 0[d]
// CHECK-NEXT: load.32     %r45 <- 0[i]
// CHECK-NEXT: scvtf.64    %r46 <- (32) %r45
// CHECK-NEXT: load.32     %r47 <- 0[u]
// CHECK-NEXT: ucvtf.32    %r48 <- (32) %r47
// CHECK-NEXT: fcvtf.64    %r49 <- (32) %r48
// CHECK-NEXT: fadd.64     %r50 <- %r46, %r49
// CHECK-NEXT: load.32     %r51 <- 0[f]
// CHECK-NEXT: fcvtf.64    %r52 <- (32) %r51
// CHECK-NEXT: fadd.64     %r53 <- %r50, %r52
// CHECK-NEXT: load.64     %r54 <- 0[d]
// CHECK-NEXT: fcvts.32    %r55 <- (64) %r54
// CHECK-NEXT: scvtf.64    %r56 <- (32) %r55
// CHECK-NEXT: fadd.64     %r57 <- %r53, %r56
// CHECK-NEXT: load.64     %r58 <- 0[d]
// CHECK-NEXT: fcvtu.32    %r59 <- (64) %r58
// CHECK-NEXT: ucvtf.64    %r60 <- (32) %r59
// CHECK-NEXT: fadd.64     %r61 <- %r57, %r60
// CHECK-NEXT: load.64     %r62 <- 0[d]
// CHECK-NEXT: fadd.64     %r63 <- %r61, %r62
// CHECK-NEXT: phisrc.64   %phi5(return) <- %r63
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: phi.64      %r64 <- %phi5(return)
// CHECK-NEXT: ret.64      %r64

// WARN-NOT: warning
// QUIET-NOT: warning
