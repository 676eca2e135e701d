// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// An asm statement is one instruction with its template and its operand
// rules. Inputs are evaluated before it; a register output is a new
// register defined by the asm and stored into its lvalue after it; a
// memory output passes its address and is not stored. An in-out ("+")
// register output passes its old value as an input, read through an
// address computed once before the asm. Clobbers make no rules.

extern int *next(void);

void registers(int x)
{
	int y;
	__asm__ volatile("mov %1, %0" : "=r"(y) : "r"(x) : "memory", "cc");
}
// CHECK-LABEL: registers:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[x]
// CHECK-NEXT: load.32     %r1 <- 0[x]
// CHECK-NEXT: asm         "mov %1, %0"
// CHECK-NEXT: out: "=r" (%r2)
// CHECK-NEXT: in: "r" (%r1)
// CHECK-NEXT: store.32    %r2 -> 0[y]
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: ret

void in_out(int x)
{
	__asm__("inc %0" : "+r"(x));
}
// CHECK-LABEL: in_out:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[x]
// CHECK-NEXT: load.32     %r3 <- 0[x]
// CHECK-NEXT: asm         "inc %0"
// CHECK-NEXT: out: "+r" (%r4)
// CHECK-NEXT: in: "+r" (%r3)
// CHECK-NEXT: store.32    %r4 -> 0[x]
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: ret

void in_out_once(void)
{
	__asm__("inc %0" : "+r"(*next()));
}
// CHECK-LABEL: in_out_once:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: call.64     %r5 <- next
// CHECK-NEXT: load.32     %r6 <- 0[%r5]
// CHECK-NEXT: asm         "inc %0"
// CHECK-NEXT: out: "+r" (%r7)
// CHECK-NEXT: in: "+r" (%r6)
// CHECK-NEXT: store.32    %r7 -> 0[%r5]
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: ret

void memory(int *p)
{
	__asm__("" : "=m"(*p) : [value] "r"(1));
}
// CHECK-LABEL: memory:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[p]
// CHECK-NEXT: load.64     %r8 <- 0[p]
// CHECK-NEXT: asm         ""
// CHECK-NEXT: out: "=m" (%r8)
// CHECK-NEXT: in: "r" ($1) [value]
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: ret
