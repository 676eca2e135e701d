// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -vir %s 2>&1 | FileCheck --match-full-lines %s
// The phi of a conditional expression can have a variable's own type (a
// pointer expression like &p[i] takes p's type); it is still not the
// variable's phi: later loads of the variable read the variable, and the
// conditional's phi gets no sources for it.

typedef struct mem { int x; } mem;
struct op { int p2; };
void use(mem *);

int run(struct op *op, mem *cells)
{
	use(op->p2 ? &cells[op->p2] : 0);
	return cells->x;
}
// CHECK:      .L3:
// CHECK-NEXT: phi.64      %r10 <- %phi1, %phi2
// CHECK-NEXT: ptrcast.64  %r11 <- (64) %r10
// CHECK-NEXT: call        use, %r11
// CHECK-NEXT: load.32     %r13 <- 0[%arg2]
// CHECK-NEXT: ret.32      %r13
// CHECK-NOT: error
