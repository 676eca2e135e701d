// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -vir %s 2>&1 | FileCheck --match-full-lines --implicit-check-not=error: %s
// A function declared with the typeof of a defined one shares the defined
// one's type, body included, but defines nothing: only the definer is
// listed, once, and the body linearized for it is whole (its locals and its
// return keep their own blocks and values).

int g(int a) { int b = a * 3; if (a) goto out; b++; out: return b + 1; }
typeof(g) h;
typeof(g) *fp = g;

// CHECK:      g:
// CHECK-NEXT: .L0:
// CHECK-NEXT: 	<entry-point>
// CHECK-NEXT: 	mul.32      %r2 <- %arg1, $3
// CHECK-NEXT: 	phisrc.32   %phi3(b) <- %r2
// CHECK-NEXT: 	cbr         %arg1, .L3, .L2
// CHECK-EMPTY:
// CHECK-NEXT: .L2:
// CHECK-NEXT: 	add.32      %r6 <- %r2, $1
// CHECK-NEXT: 	phisrc.32   %phi2(b) <- %r6
// CHECK-NEXT: 	br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: 	phi.32      %r10(b) <- %phi2(b), %phi3(b)
// CHECK-NEXT: 	add.32      %r8 <- %r10(b), $1
// CHECK-NEXT: 	ret.32      %r8
// CHECK-NOT:  {{.}}
