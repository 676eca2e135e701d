// A return in a statement expression at file scope has no function to
// return from; the run ends.
// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int x = ({ return 1; });
// CHECK: statement-return-without-target.c:4:12: error: internal error: return without a function target
