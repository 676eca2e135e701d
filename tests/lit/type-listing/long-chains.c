// Chains are not nesting: sums, || and comma chains, ?: chains, else-if
// chains, stacks of case labels and rows of -> of 100,000 links are read,
// checked and folded without a message. The array sizes show the folded
// chains; errors at the far ends of an else-if chain and of a sum show that
// checking walks them through.
// RUN: %chains 100000 sizes sum steps any same pick choose member walk uses > %t.c
// RUN: sh -c '%type-listing -nostdinc %t.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK:      char [addressable] [toplevel] ones[100000];
// CHECK-NEXT: char [addressable] [toplevel] ors[1];
// CHECK-NEXT: char [addressable] [toplevel] choices[100000];
// CHECK-NEXT: char [addressable] [toplevel] commas[7];
// CHECK-NEXT: long extern [addressable] [signed] [toplevel] sum( ... );
// CHECK-NEXT: int extern [addressable] [signed] [toplevel] steps( ... );
// CHECK-NEXT: int extern [addressable] [signed] [toplevel] any( ... );
// CHECK-NEXT: int extern [addressable] [signed] [toplevel] same( ... );
// CHECK-NEXT: int extern [addressable] [signed] [toplevel] pick( ... );
// CHECK-NEXT: int extern [addressable] [signed] [toplevel] choose( ... );
// CHECK-NEXT: int extern [addressable] [signed] [toplevel] member( ... );
// CHECK-NEXT: struct node *extern [addressable] [toplevel] walk( ... );
// CHECK-NEXT: int extern [addressable] [signed] [toplevel] uses( ... );
// CHECK-NEXT: exit status 0
// RUN: %chains 100000 flaws > %t.flaws.c
// RUN: sh -c '%type-listing -nostdinc %t.flaws.c 2>&1 >/dev/null; echo "exit status $?"' | FileCheck --match-full-lines --check-prefix=FLAWS %s
// FLAWS:      {{.*}}.flaws.c:200002:26: error: incompatible types for operation (*):
// FLAWS-NEXT: {{.*}}.flaws.c:200002:26:    int *p
// FLAWS-NEXT: {{.*}}.flaws.c:200002:26:    int
// FLAWS-NEXT: {{.*}}.flaws.c:200003:18: error: incompatible types for operation (*):
// FLAWS-NEXT: {{.*}}.flaws.c:200003:18:    int *p
// FLAWS-NEXT: {{.*}}.flaws.c:200003:18:    int
// FLAWS-NEXT: exit status 1
//
// Parentheses are nesting, not a chain: 1000 of them are read, the 1001st
// ends the run with a clear error.
// RUN: %chains 1000 nest > %t.nest.c
// RUN: %type-listing -nostdinc %t.nest.c | FileCheck --match-full-lines --check-prefix=NEST %s
// NEST: int [addressable] [toplevel] nest;
// RUN: %chains 1001 nest > %t.deep.c
// RUN: sh -c '%type-listing -nostdinc %t.deep.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=DEEP %s
// DEEP:      {{.*}}.deep.c:1:1012: error: expression too deeply nested
// DEEP-NEXT: exit status 1
//
// A chain is bounded only by the stack the walks over its tree take: a sum
// and an else-if chain of 600,000 links are refused, with a clear error.
// RUN: %chains 600000 sum > %t.sum.c
// RUN: sh -c '%type-listing -nostdinc %t.sum.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=LONGSUM %s
// LONGSUM:      {{.*}}.sum.c:3:{{[0-9]+}}: error: expression too long
// LONGSUM-NEXT: exit status 1
// RUN: %chains 600000 pick > %t.pick.c
// RUN: sh -c '%type-listing -nostdinc %t.pick.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=LONGPICK %s
// LONGPICK:      {{.*}}.pick.c:{{[0-9]+}}:{{[0-9]+}}: error: statement too long
// LONGPICK-NEXT: exit status 1
