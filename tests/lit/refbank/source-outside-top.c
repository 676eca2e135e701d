int inside;
// A source file outside the top directory, named directly or through a
// symbolic link that leads out of it, is refused with a message and not
// read: its header inside the top gets no row either. The files around it
// are stored and the add exits with status 1.
// RUN: rm -rf %t && mkdir -p %t/top %t/out && cp %s %t/top/x.c
// RUN: printf 'int in_header;\n' > %t/top/h.h
// RUN: printf '#include "../top/h.h"\nint outside;\n' > %t/out/o.c
// RUN: ln -s ../out/o.c %t/top/link.c
// RUN: cd %t/top && not %refbank add -nostdinc ../out/o.c x.c link.c 2>&1 | FileCheck --match-full-lines --check-prefix=REFUSED %s
// RUN: sh %S/Inputs/dump-index.sh %t/top/refbank.sqlite | FileCheck --match-full-lines %s
// REFUSED:refbank: add: ../out/o.c: not indexed: outside the top directory {{.*}}/top
// REFUSED-NEXT:refbank: add: link.c: not indexed: outside the top directory {{.*}}/top
// REFUSED-NOT:{{.}}
// CHECK:1|x.c|{{[0-9]+}}
// CHECK-NEXT:1|1|5|inside|118||65536
// CHECK-NOT:{{.}}
