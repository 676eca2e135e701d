// Without source files the output is the pre-buffer's empty line; the
// identifier statistics follow on standard error.
// RUN: %token-listing -nostdinc > %t.out 2> %t.err
// RUN: FileCheck --match-full-lines --strict-whitespace --check-prefix=OUT --input-file %t.out %s
// RUN: FileCheck --match-full-lines --check-prefix=ERR --input-file %t.err %s
// OUT:{{^$}}
// OUT-NOT:{{.}}
// ERR:identifiers: {{[0-9]+}} hits, {{[0-9]+}} misses
// ERR-NEXT:{{ ?[0-9]+}}: {{[0-9]+}} buckets
