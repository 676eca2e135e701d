// refbank add stores a row for every use in chains of 100,000 links, as the
// cross-reference walker finds them. The chains are cut into a token a line,
// so that no two uses share a line and a column.
// RUN: rm -rf %t && mkdir -p %t
// RUN: %chains 100000 sum steps any same pick choose member walk uses > %t/chains.txt
// RUN: sed -e 's/ /\n/g' -e 's/->/\n->/g' %t/chains.txt > %t/chains.c
// RUN: cd %t && %refbank add --include-local-syms -nostdinc -Wno-decl chains.c
// RUN: sqlite3 %t/refbank.sqlite 'SELECT context, symbol, mode, count(*) FROM refbank GROUP BY 1, 2, 3 ORDER BY 1, 2, 3' | FileCheck --match-full-lines %s
// CHECK:      |any|65536|1
// CHECK-NEXT: |choose|65536|1
// CHECK-NEXT: |member|65536|1
// CHECK-NEXT: |node|65536|1
// CHECK-NEXT: |node.next|65536|1
// CHECK-NEXT: |pick|65536|1
// CHECK-NEXT: |same|65536|1
// CHECK-NEXT: |steps|65536|1
// CHECK-NEXT: |sum|65536|1
// CHECK-NEXT: |uses|65536|1
// CHECK-NEXT: |walk|65536|1
// CHECK-NEXT: any|a|4|100000
// CHECK-NEXT: any|a|65536|1
// CHECK-NEXT: choose|a|4|100000
// CHECK-NEXT: choose|a|65536|1
// CHECK-NEXT: member|a|4|1
// CHECK-NEXT: member|a|65536|1
// CHECK-NEXT: pick|a|4|100000
// CHECK-NEXT: pick|a|65536|1
// CHECK-NEXT: same|a|4|100000
// CHECK-NEXT: same|a|65536|1
// CHECK-NEXT: steps|a|12|100000
// CHECK-NEXT: steps|a|65536|1
// CHECK-NEXT: uses|a|4|100000
// CHECK-NEXT: uses|a|65536|1
// CHECK-NEXT: walk|node.next|4|1
// CHECK-NEXT: walk|node.next|1024|99998
// CHECK-NEXT: walk|node.next|1536|1
// CHECK-NEXT: walk|p|1024|1
// CHECK-NEXT: walk|p|65536|1
// CHECK-NOT:  {{.}}
