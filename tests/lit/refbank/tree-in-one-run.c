// A tree whose files include more headers in all than positions can number
// streams (30 files of 560 guarded headers each) is indexed in one run, and
// each file's rows are exactly those that indexing it alone gives: nothing of
// an earlier file, its streams included, leaks into a later one.
// RUN: rm -rf %t && mkdir -p %t
// RUN: python3 %S/Inputs/gen-tree.py %t/one 30 600 560 0
// RUN: cp -r %t/one %t/alone
// RUN: cd %t/one && %refbank add -nostdinc -I include src/*.c
// RUN: cd %t/alone && sh -c 'for f in src/*.c; do %refbank add -nostdinc -I include $f || exit 1; done'
// RUN: sh %S/Inputs/index-rows.sh %t/one/refbank.sqlite > %t/one.rows
// RUN: sh %S/Inputs/index-rows.sh %t/alone/refbank.sqlite > %t/alone.rows
// RUN: diff %t/one.rows %t/alone.rows
// RUN: sqlite3 %t/one/refbank.sqlite 'SELECT count(*) FROM file' 'SELECT count(DISTINCT file) FROM refbank' 'SELECT count(*) FROM refbank WHERE symbol = "use_29"' | FileCheck --match-full-lines %s
// Every header defines an inline function, so every file read has rows.
// CHECK:630
// CHECK-NEXT:630
// CHECK-NEXT:1
