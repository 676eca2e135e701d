// The cross-reference walker goes through chains of 100,000 links: every
// use in a sum, a || chain, a comma chain, a ?: chain, an else-if chain and
// a row of -> has its row.
// RUN: %chains 100000 sum steps any same pick choose member walk uses > %t.c
// RUN: %xref-listing -nostdinc -Wno-decl %t.c | %chains --tally xref | FileCheck --match-full-lines %s
// CHECK:      100000 any -r- . v a int
// CHECK-NEXT: 1 any def . v a int
// CHECK-NEXT: 100000 choose -r- . v a int
// CHECK-NEXT: 1 choose def . v a int
// CHECK-NEXT: 1 def f any int ( ... )
// CHECK-NEXT: 1 def f choose int ( ... )
// CHECK-NEXT: 1 def f member int ( ... )
// CHECK-NEXT: 1 def f pick int ( ... )
// CHECK-NEXT: 1 def f same int ( ... )
// CHECK-NEXT: 1 def f steps int ( ... )
// CHECK-NEXT: 1 def f sum long ( ... )
// CHECK-NEXT: 1 def f uses int ( ... )
// CHECK-NEXT: 1 def f walk struct node *( ... )
// CHECK-NEXT: 1 def m node.next struct node *
// CHECK-NEXT: 1 def s node
// CHECK-NEXT: 1 member -r- . v a int
// CHECK-NEXT: 1 member def . v a int
// CHECK-NEXT: 100000 pick -r- . v a int
// CHECK-NEXT: 1 pick def . v a int
// CHECK-NEXT: 100000 same -r- . v a int
// CHECK-NEXT: 1 same def . v a int
// CHECK-NEXT: 100000 steps -m- . v a int
// CHECK-NEXT: 1 steps def . v a int
// CHECK-NEXT: 100000 uses -r- . v a int
// CHECK-NEXT: 1 uses def . v a int
// CHECK-NEXT: 1 walk --r . v p struct node *
// CHECK-NEXT: 99999 walk --r m node.next struct node *
// CHECK-NEXT: 1 walk -r- m node.next struct node *
// CHECK-NEXT: 1 walk def . v p struct node *
// CHECK-NOT:  {{.}}
