// RUN: %ir-listing -nostdinc -Wno-decl -fdump-ir=linearize %s 2>&1 >/dev/null | FileCheck --check-prefix=ERR %s
// RUN: %ir-listing -nostdinc -Wno-decl -fdump-ir=linearize %s 2>/dev/null | FileCheck %s
// A range initializer stores one value per element, up to about a million
// per initializer; a larger range is an error instead of millions of
// instructions, and the object is left cleared.

char huge(void)
{
	char big[1 << 21] = { [0 ... (1 << 21) - 1] = 1 };
// ERR: range-initializer-limit.c:[[@LINE-1]]:32: error: initializer range too large to linearize (2097152 elements)
	return big[5];
}
// CHECK-LABEL: huge:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.16777216 $0 -> 0[big]
// CHECK-NEXT: load.8      %r1 <- 5[big]
// ERR-NOT: error
