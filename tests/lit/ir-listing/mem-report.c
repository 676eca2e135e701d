// RUN: %ir-listing -nostdinc -Wno-decl -fno-mem2reg -fno-optim -fmem-report %s 2>&1 >/dev/null | FileCheck --match-full-lines %s
// RUN: %ir-listing -nostdinc -Wno-decl %s 2>&1 >/dev/null | FileCheck --allow-empty --check-prefix=NONE %s
// -fmem-report ends the run with one row per allocator and their total on
// standard error; without it nothing is printed there. Token memory is
// given back after each file, and no asm was linearized (nor any pass run
// that could add records).

int f(int a)
{
	return a + 1;
}

// CHECK:       allocator:   allocs,      bytes,      total,  %usage,  average
// CHECK-NEXT:          tokens:        0,          0,          0,   0.00%,     0.00
// CHECK-NEXT:     identifiers: {{ *[0-9]+}}, {{ *[0-9]+}}, {{ *[0-9]+}}, {{ *[0-9]+\.[0-9][0-9]}}%, {{ *[0-9]+\.[0-9][0-9]}}
// CHECK-NEXT:         symbols: {{.*}}
// CHECK-NEXT:     expressions: {{.*}}
// CHECK-NEXT:      statements: {{.*}}
// CHECK-NEXT:          scopes: {{.*}}
// CHECK-NEXT:     basic_block:        2,        192, {{.*}}
// CHECK-NEXT:     instruction:        8,        512, {{ *[0-9]+}}, {{ *[0-9]+\.[0-9][0-9]}}%,    64.00
// CHECK-NEXT:          pseudo: {{.*}}
// CHECK-NEXT:     pseudo_user: {{.*}}
// CHECK-NEXT:        ptr list: {{.*}}
// CHECK-NEXT:        multijmp:        0,          0,          0,   0.00%,     0.00
// CHECK-NEXT:       asm rules:        0,          0,          0,   0.00%,     0.00
// CHECK-NEXT: asm constraints:        0,          0,          0,   0.00%,     0.00
// CHECK-NEXT:        contexts: {{.*}}
// CHECK-NEXT:         strings: {{.*}}
// CHECK-NEXT:           bytes: {{.*}}
// CHECK-NEXT:           total: {{ *[0-9]+}}, {{ *[0-9]+}}, {{ *[0-9]+}}, {{ *[0-9]+\.[0-9][0-9]}}%, {{ *[0-9]+\.[0-9][0-9]}}
// CHECK-NOT: {{.}}
// NONE-NOT: {{.}}
