// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// A bit-field is read as its containing word, shifted right by its offset
// (no shift at offset 0) and truncated to its width; it is written by
// loading the word, widening the value with zeros, shifting it into
// place, clearing the field with a mask and or-ing the bits in. A field of
// a packed structure is accessed as a copy of its type that covers just
// the bytes of the field: 24 bits when it ends in the third byte, 72 bits
// when it spills into a ninth, where the bits around the field are kept
// by shifts, having no 64-bit mask.

struct s { unsigned a:5, b:3; int c:4; };
struct __attribute__((packed)) p3 { unsigned char x:3; unsigned int y:20; };
struct __attribute__((packed)) p9 { unsigned char x:7; unsigned long y:60; };

unsigned read(struct s *s)
{
	return s->a + s->b;
}
// CHECK-LABEL: read:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[s]
// CHECK-NEXT: load.64     %r1 <- 0[s]
// CHECK-NEXT: load.32     %r2 <- 0[%r1]
// CHECK-NEXT: trunc.5     %r3 <- (32) %r2
// CHECK-NEXT: zext.32     %r4 <- (5) %r3
// CHECK-NEXT: load.64     %r5 <- 0[s]
// CHECK-NEXT: load.32     %r6 <- 0[%r5]
// CHECK-NEXT: lsr.32      %r7 <- %r6, $5
// CHECK-NEXT: trunc.3     %r8 <- (32) %r7
// CHECK-NEXT: zext.32     %r9 <- (3) %r8
// CHECK-NEXT: add.32      %r10 <- %r4, %r9
// CHECK-NEXT: phisrc.32   %phi1(return) <- %r10
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: phi.32      %r11 <- %phi1(return)
// CHECK-NEXT: ret.32      %r11

int write(struct s *s, int v)
{
	return s->b = v;
}
// CHECK-LABEL: write:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[s]
// CHECK-NEXT: store.32    %arg2 -> 0[v]
// CHECK-NEXT: load.32     %r12 <- 0[v]
// CHECK-NEXT: trunc.3     %r13 <- (32) %r12
// CHECK-NEXT: load.64     %r14 <- 0[s]
// CHECK-NEXT: load.32     %r15 <- 0[%r14]
// CHECK-NEXT: zext.32     %r16 <- (3) %r13
// CHECK-NEXT: shl.32      %r17 <- %r16, $5
// CHECK-NEXT: and.32      %r18 <- %r15, $0xffffff1f
// CHECK-NEXT: or.32       %r19 <- %r18, %r17
// CHECK-NEXT: store.32    %r19 -> 0[%r14]
// CHECK-NEXT: zext.32     %r20 <- (3) %r13
// CHECK-NEXT: phisrc.32   %phi2(return) <- %r20
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: phi.32      %r21 <- %phi2(return)
// CHECK-NEXT: ret.32      %r21

void packed_write(struct p3 *p, unsigned v)
{
	p->y = v;
}
// CHECK-LABEL: packed_write:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[p]
// CHECK-NEXT: store.32    %arg2 -> 0[v]
// CHECK-NEXT: load.32     %r22 <- 0[v]
// CHECK-NEXT: trunc.20    %r23 <- (32) %r22
// CHECK-NEXT: load.64     %r24 <- 0[p]
// CHECK-NEXT: load.24     %r25 <- 0[%r24]
// CHECK-NEXT: zext.24     %r26 <- (20) %r23
// CHECK-NEXT: shl.24      %r27 <- %r26, $3
// CHECK-NEXT: and.24      %r28 <- %r25, $0x800007
// CHECK-NEXT: or.24       %r29 <- %r28, %r27
// CHECK-NEXT: store.24    %r29 -> 0[%r24]
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: ret

unsigned long wide_read(struct p9 *p)
{
	return p->y;
}
// CHECK-LABEL: wide_read:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[p]
// CHECK-NEXT: load.64     %r30 <- 0[p]
// CHECK-NEXT: load.72     %r31 <- 0[%r30]
// CHECK-NEXT: lsr.72      %r32 <- %r31, $7
// CHECK-NEXT: trunc.60    %r33 <- (72) %r32
// CHECK-NEXT: zext.64     %r34 <- (60) %r33
// CHECK-NEXT: phisrc.64   %phi3(return) <- %r34
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: phi.64      %r35 <- %phi3(return)
// CHECK-NEXT: ret.64      %r35

void wide_write(struct p9 *p, unsigned long v)
{
	p->y = v;
}
// CHECK-LABEL: wide_write:
// CHECK-NEXT: .L8:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[p]
// CHECK-NEXT: store.64    %arg2 -> 0[v]
// CHECK-NEXT: load.64     %r36 <- 0[v]
// CHECK-NEXT: trunc.60    %r37 <- (64) %r36
// CHECK-NEXT: load.64     %r38 <- 0[p]
// CHECK-NEXT: load.72     %r39 <- 0[%r38]
// CHECK-NEXT: zext.72     %r40 <- (60) %r37
// CHECK-NEXT: shl.72      %r41 <- %r40, $7
// CHECK-NEXT: and.72      %r42 <- %r39, $127
// CHECK-NEXT: lsr.72      %r43 <- %r39, $67
// CHECK-NEXT: shl.72      %r44 <- %r43, $67
// CHECK-NEXT: or.72       %r45 <- %r42, %r44
// CHECK-NEXT: or.72       %r46 <- %r45, %r41
// CHECK-NEXT: store.72    %r46 -> 0[%r38]
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: ret
