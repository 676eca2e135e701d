// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// Arguments are evaluated left to right, then the callee. A direct call
// names the function; a call through a pointer uses the loaded address. A
// void call has no result. A call of a noreturn function ends its block
// with unreachable; a call of a function with a context annotation is
// followed by its context changes, none when the count stays unchanged.

extern int f(int, int);
extern void v(void);
extern void stop(void) __attribute__((noreturn));
extern void take(void) __attribute__((context(lock, 0, 1)));
extern void drop(void) __attribute__((context(lock, 1, 0)));
extern void keep(void) __attribute__((context(lock, 1, 1)));

int order(int a, int (*fp)(int, int))
{
	return f(a, fp(1, 2));
}
// CHECK-LABEL: order:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: store.64    %arg2 -> 0[fp]
// CHECK-NEXT: load.32     %r1 <- 0[a]
// CHECK-NEXT: load.64     %r2 <- 0[fp]
// CHECK-NEXT: call.32     %r3 <- %r2, $1, $2
// CHECK-NEXT: call.32     %r4 <- f, %r1, %r3
// CHECK-NEXT: phisrc.32   %phi1(return) <- %r4
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: phi.32      %r5 <- %phi1(return)
// CHECK-NEXT: ret.32      %r5

void noreturn(int a)
{
	if (a)
		stop();
	v();
}
// CHECK-LABEL: noreturn:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r6 <- 0[a]
// CHECK-NEXT: setne.1     %r7 <- %r6, $0
// CHECK-NEXT: cbr         %r7, .L3, .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: call        stop
// CHECK-NEXT: unreachable
// CHECK-EMPTY:
// CHECK-NEXT: .L4:
// CHECK-NEXT: call        v
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: ret

void contexts(void)
{
	take();
	keep();
	drop();
}
// CHECK-LABEL: contexts:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: call        take
// CHECK-NEXT: context     1
// CHECK-NEXT: call        keep
// CHECK-NEXT: call        drop
// CHECK-NEXT: context     -1
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: ret
