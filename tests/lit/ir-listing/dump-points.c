// RUN: %ir-listing -nostdinc -Wno-decl %s | FileCheck --check-prefix=ONCE %s
// RUN: %ir-listing -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --check-prefix=ONCE %s
// RUN: %ir-listing -nostdinc -Wno-decl -fdump-ir=mem2reg %s | FileCheck --check-prefix=ONCE %s
// RUN: %ir-listing -nostdinc -Wno-decl -fdump-ir=linearize,final %s | FileCheck --check-prefix=TWICE %s
// RUN: %ir-listing -nostdinc -Wno-decl -fdump-ir=linearize+mem2reg -fdump-ir=final -fno-optim %s | FileCheck --check-prefix=THRICE %s
// RUN: %ir-listing -nostdinc -Wno-decl -fdump-ir=linearize,no-linearize %s | FileCheck --check-prefix=ONCE %s
// The listing is printed at every point that -fdump-ir names (after
// linearization, after the promotion of locals) and, with "final" (the
// default when no -fdump-ir names a point), after the optimizer.

int f(void)
{
	return 1;
}
// ONCE: f:
// ONCE-NEXT: .L0:
// ONCE-NOT: f:

// TWICE: f:
// TWICE: f:
// TWICE-NOT: f:

// THRICE: f:
// THRICE: f:
// THRICE: f:
// THRICE-NOT: f:
