// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s 2>&1 | FileCheck --match-full-lines --implicit-check-not=error: --implicit-check-not=warning: %s
// A local declared with the typeof of the function it stands in shares that
// function's type and body; the body is folded and linearized once, for
// the function, and never again inside itself.

int g(int a)
{
	typeof(g) h;
	return a + 1;
}

// CHECK:      g:
// CHECK-NEXT: .L0:
// CHECK-NEXT: 	<entry-point>
// CHECK-NEXT: 	add.32      %r2 <- %arg1, $1
// CHECK-NEXT: 	ret.32      %r2
