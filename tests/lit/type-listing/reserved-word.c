// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A reserved word cannot be declared, twice over without a crash; a
// keyword that is not reserved can.
int if;
int if;
int packed;
// CHECK:      reserved-word.c:4:5: error: Trying to use reserved word 'if' as identifier
// CHECK-NEXT: reserved-word.c:5:5: error: Trying to use reserved word 'if' as identifier
// CHECK:      int [addressable] [toplevel] packed;
