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
