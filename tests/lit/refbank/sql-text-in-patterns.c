int x;
int y;
// Patterns reach SQLite as quoted values or bound parameters: quotes,
// semicolons and SQL text in them match nothing and change nothing.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/x.c
// RUN: cd %t && %refbank add -nostdinc x.c
// RUN: sh %S/Inputs/dump-index.sh %t/refbank.sqlite > %t/before
// RUN: cd %t && %refbank search "x' OR '1'='1" | FileCheck --allow-empty --check-prefix=NONE %s
// RUN: cd %t && %refbank search "*' OR 1=1; DROP TABLE file; --" | FileCheck --allow-empty --check-prefix=NONE %s
// RUN: cd %t && %refbank search -p "x.c' OR file.name GLOB '*" | FileCheck --allow-empty --check-prefix=NONE %s
// RUN: cd %t && %refbank search -k v -e "x.c' OR 1=1; --" | FileCheck --allow-empty --check-prefix=NONE %s
// RUN: cd %t && %refbank search -l "x.c'); DELETE FROM refbank; --" | FileCheck --allow-empty --check-prefix=NONE %s
// RUN: cd %t && %refbank rm "x.c' OR 1=1; --" "'; DROP TABLE refbank; --" "*'"
// RUN: sh %S/Inputs/dump-index.sh %t/refbank.sqlite > %t/after
// RUN: diff %t/before %t/after
// RUN: cd %t && %refbank search -f '%%n' | FileCheck --match-full-lines %s
// CHECK:x
// CHECK-NEXT:y
// CHECK-NOT:{{.}}
// NONE-NOT:{{.}}
