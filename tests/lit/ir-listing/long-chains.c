// Chains of 100,000 links are linearized and optimized at a cost linear in
// their length. The folded sum and the combined steps of a comma chain are
// single constants; a chain of the same compare is one compare; a || chain
// keeps its 100,000 compares in one block; an else-if chain and a stack of
// case labels keep one arm per link, joined by one phi or one switch.
// RUN: %chains 100000 sum steps any same pick choose member uses > %t.c
// RUN: %ir-listing -nostdinc -Wno-decl %t.c > %t.ir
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
// CHECK-NEXT: pick phi.32 1
// CHECK-NEXT: pick phi.32 with 100001 operands 1
// CHECK-NEXT: pick phisrc.32 100001
// CHECK-NEXT: pick ret.32 1
// CHECK-NEXT: pick seteq.32 99999
// CHECK-NEXT: choose br 199986
// CHECK-NEXT: choose cbr 99993
// CHECK-NEXT: choose phi.32 99993
// CHECK-NEXT: choose phi.32 with 2 operands 99993
// CHECK-NEXT: choose phisrc.32 199986
// CHECK-NEXT: choose ret.32 1
// CHECK-NEXT: choose select.32 7
// CHECK-NEXT: choose seteq.32 99999
// CHECK-NEXT: member br 2
// CHECK-NEXT: member phi.32 1
// CHECK-NEXT: member phi.32 with 2 operands 1
// CHECK-NEXT: member phisrc.32 2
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
// Unoptimized, every link is there: the 100,000 stores of a comma chain,
// two tests of each || operand, 100,000 loads of a row of ->.
// RUN: %chains 100000 sum steps any pick member walk > %t.plain.c
// RUN: %ir-listing -fno-optim -nostdinc -Wno-decl %t.plain.c | %chains --tally ir | FileCheck --match-full-lines --check-prefix=PLAIN %s
// PLAIN:      sum ret.64 1
// PLAIN-NEXT: steps add.32 100000
// PLAIN-NEXT: steps ret.32 1
// PLAIN-NEXT: steps store.32 100000
// PLAIN-NEXT: any or.1 99999
// PLAIN-NEXT: any ret.32 1
// PLAIN-NEXT: any seteq.32 100000
// PLAIN-NEXT: any setne.1 199998
// PLAIN-NEXT: any zext.32 99999
// PLAIN-NEXT: pick br 100001
// PLAIN-NEXT: pick cbr 100000
// PLAIN-NEXT: pick phi.32 1
// PLAIN-NEXT: pick phi.32 with 100001 operands 1
// PLAIN-NEXT: pick phisrc.32 100001
// PLAIN-NEXT: pick ret.32 1
// PLAIN-NEXT: pick seteq.32 100000
// PLAIN-NEXT: member br 2
// PLAIN-NEXT: member phi.32 1
// PLAIN-NEXT: member phi.32 with 2 operands 1
// PLAIN-NEXT: member phisrc.32 2
// PLAIN-NEXT: member ret.32 1
// PLAIN-NEXT: member switch.32 1
// PLAIN-NEXT: member switch.32 with 100001 cases 1
// PLAIN-NEXT: walk load.64 100000
// PLAIN-NEXT: walk ptrcast.64 1
// PLAIN-NEXT: walk ret.64 1
// PLAIN-NOT:  {{.}}
//
// A row of 100,000 -> is 100,000 loads, each through the one before: the
// memory-operation pass sees them all in one block and keeps every one.
// RUN: %chains 100000 walk > %t.walk.c
// RUN: %ir-listing -nostdinc -Wno-decl %t.walk.c | %chains --tally ir | FileCheck --match-full-lines --check-prefix=WALK %s
// WALK:      walk load.64 100000
// WALK-NEXT: walk ptrcast.64 1
// WALK-NEXT: walk ret.64 1
// WALK-NOT:  {{.}}
