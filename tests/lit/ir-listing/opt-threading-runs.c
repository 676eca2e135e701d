// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// A run of blocks that test the same condition: an edge that skips one of
// them skips all the others it reaches the same way in one pass, so the
// blocks of the run fold together without the loads between them first
// becoming phis of ways that cannot be taken: the phi numbers of the last
// function count the phis that the first two made (75 of them; with one
// skip per pass, 217). A ring of such tests ends the skipping.

int g(int);
int s, t;

int run(int a)
{
	if (a) s++;
	if (a) s++;
	if (a) s++;
	if (a) s++;
	if (a) s++;
	if (a) s++;
	if (a) s++;
	if (a) s++;
	return s;
}
// CHECK-LABEL: run:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L1, .L16
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: load.32     %r3 <- 0[s]
// CHECK-NEXT: add.32      %r32 <- %r3, $8
// CHECK-NEXT: store.32    %r32 -> 0[s]
// CHECK-NEXT: br          .L16
// CHECK-EMPTY:
// CHECK-NEXT: .L16:
// CHECK-NEXT: load.32     %r33 <- 0[s]
// CHECK-NEXT: ret.32      %r33

// A test of another condition ends the run: each half folds on its own.
int interrupted(int a, int b)
{
	if (a) s++;
	if (a) s++;
	if (b) t++;
	if (a) s++;
	if (a) s++;
	return s;
}
// CHECK-LABEL: interrupted:
// CHECK-NEXT: .L18:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L19, .L22
// CHECK-EMPTY:
// CHECK-NEXT: .L19:
// CHECK-NEXT: load.32     %r37 <- 0[s]
// CHECK-NEXT: add.32      %r42 <- %r37, $2
// CHECK-NEXT: store.32    %r42 -> 0[s]
// CHECK-NEXT: br          .L22
// CHECK-EMPTY:
// CHECK-NEXT: .L22:
// CHECK-NEXT: cbr         %arg2, .L23, .L24
// CHECK-EMPTY:
// CHECK-NEXT: .L23:
// CHECK-NEXT: load.32     %r45 <- 0[t]
// CHECK-NEXT: add.32      %r46 <- %r45, $1
// CHECK-NEXT: store.32    %r46 -> 0[t]
// CHECK-NEXT: br          .L24
// CHECK-EMPTY:
// CHECK-NEXT: .L24:
// CHECK-NEXT: cbr         %arg1, .L25, .L28
// CHECK-EMPTY:
// CHECK-NEXT: .L25:
// CHECK-NEXT: load.32     %r49 <- 0[s]
// CHECK-NEXT: add.32      %r54 <- %r49, $2
// CHECK-NEXT: store.32    %r54 -> 0[s]
// CHECK-NEXT: br          .L28
// CHECK-EMPTY:
// CHECK-NEXT: .L28:
// CHECK-NEXT: load.32     %r55 <- 0[s]
// CHECK-NEXT: ret.32      %r55

// Once a is false, the tests at `again` and after it lead to each other
// for ever.
int ring(int a)
{
	if (a)
		return g(0);
again:
	if (a)
		return g(1);
	if (a)
		return g(2);
	goto again;
}
// CHECK-LABEL: ring:
// CHECK-NEXT: .L30:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L31, .L32
// CHECK-EMPTY:
// CHECK-NEXT: .L31:
// CHECK-NEXT: call.32     %r59 <- g, $0
// CHECK-NEXT: phisrc.32   %phi76(return) <- %r59
// CHECK-NEXT: br          .L33
// CHECK-EMPTY:
// CHECK-NEXT: .L32:
// CHECK-NEXT: cbr         %arg1, .L34, .L32
// CHECK-EMPTY:
// CHECK-NEXT: .L34:
// CHECK-NEXT: call.32     %r63 <- g, $1
// CHECK-NEXT: phisrc.32   %phi77(return) <- %r63
// CHECK-NEXT: br          .L33
// CHECK-EMPTY:
// CHECK-NEXT: .L33:
// CHECK-NEXT: phi.32      %r60 <- %phi76(return), %phi77(return)
// CHECK-NEXT: ret.32      %r60
