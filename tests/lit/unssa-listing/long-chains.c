// Chains of 100,000 links come out of SSA form whole: each phi of an
// else-if chain or of a ?: chain becomes one copy on each way in, and the
// folded constants of the sum and of the comma chain stay single constants.
// RUN: %chains 100000 sum steps any same pick choose member uses > %t.c
// RUN: %unssa-listing -nostdinc -Wno-decl %t.c > %t.ir
// RUN: %chains --tally ir < %t.ir | FileCheck --match-full-lines %s
// RUN: FileCheck --match-full-lines --check-prefix=VALUES %s < %t.ir
// CHECK:      sum ret.64 1
// CHECK-NEXT: steps add.32 1
// CHECK-NEXT: steps ret.32 1
// CHECK-NEXT: any or.1 99999
// CHECK-NEXT: any ret.32 1
// CHECK-NEXT: any seteq.1 100000
// CHECK-NEXT: any zext.32 1
// CHECK-NEXT: same ret.32 1
// CHECK-NEXT: same seteq.32 1
// CHECK-NEXT: pick br 100001
// CHECK-NEXT: pick cbr 100000
// CHECK-NEXT: pick copy.32 100001
// CHECK-NEXT: pick ret.32 1
// CHECK-NEXT: pick seteq.32 99999
// CHECK-NEXT: choose br 199986
// CHECK-NEXT: choose cbr 99993
// CHECK-NEXT: choose copy.32 199985
// CHECK-NEXT: choose ret.32 1
// CHECK-NEXT: choose select.32 7
// CHECK-NEXT: choose seteq.32 99999
// CHECK-NEXT: member br 2
// CHECK-NEXT: member copy.32 2
// CHECK-NEXT: member ret.32 1
// CHECK-NEXT: member switch.32 1
// CHECK-NEXT: member switch.32 with 100001 cases 1
// CHECK-NEXT: uses add.32 99999
// CHECK-NEXT: uses ret.32 1
// CHECK-NOT:  {{.}}
// 0 + 1 + ... + 99999 is 4999950000; a 32-bit a gains it modulo 2^32.
// VALUES:      sum:
// VALUES:      	ret.64      $0x12a052eb0
// VALUES:      steps:
// VALUES:      	add.32      %r{{[0-9]+}} <- %arg1, $0x2a052eb0
// VALUES:      same:
// VALUES:      	seteq.32    %r{{[0-9]+}} <- %arg1, $7
// VALUES-NEXT: 	ret.32      %r{{[0-9]+}}
//
// A row of 100,000 -> is 100,000 loads, each through the one before: the
// memory-operation pass sees them all in one block and keeps every one.
// RUN: %chains 100000 walk > %t.walk.c
// RUN: %unssa-listing -nostdinc -Wno-decl %t.walk.c | %chains --tally ir | FileCheck --match-full-lines --check-prefix=WALK %s
// WALK:      walk load.64 100000
// WALK-NEXT: walk ptrcast.64 1
// WALK-NEXT: walk ret.64 1
// WALK-NOT:  {{.}}
