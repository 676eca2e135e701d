// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// String literals are objects reached by their address; a label's address
// is a set of its block; floating constants are setfval instructions.

const char *string(void)
{
	return "hello";
}
// CHECK-LABEL: string:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: symaddr.64  %r1 <- "hello"
// CHECK-NEXT: ptrcast.64  %r2 <- (64) %r1
// CHECK-NEXT: phisrc.64   %phi1(return) <- %r2
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: phi.64      %r3 <- %phi1(return)
// CHECK-NEXT: ret.64      %r3

void *label(void)
{
here:
	return &&here;
}
// CHECK-LABEL: label:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: set.64      %r4 <- .L3
// CHECK-NEXT: phisrc.64   %phi2(return) <- %r4
// CHECK-NEXT: br          .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L4:
// CHECK-NEXT: phi.64      %r5 <- %phi2(return)
// CHECK-NEXT: ret.64      %r5

double constant(void)
{
	return 2.5;
}
// CHECK-LABEL: constant:
// CHECK-NEXT: .L5:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: setfval.64  %r6 <- 2.500000e+00
// CHECK-NEXT: phisrc.64   %phi3(return) <- %r6
// CHECK-NEXT: br          .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L6:
// CHECK-NEXT: phi.64      %r7 <- %phi3(return)
// CHECK-NEXT: ret.64      %r7
