// RUN: %unssa-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --strict-whitespace --match-full-lines %s
// RUN: %unssa-listing --arch=x86_64 -nostdinc -Wno-decl -include %S/Inputs/include-me.h %s | FileCheck --strict-whitespace --match-full-lines --check-prefix=INCLUDE %s
// RUN: %unssa-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines --check-prefix=LINEARIZE %s
// RUN: %unssa-listing --arch=x86_64 -nostdinc -Wno-decl -fmem-report %s 2>&1 >/dev/null | FileCheck --match-full-lines --check-prefix=REPORT %s
// The layout of the listing: a symbol without a body is a note of its
// name, the kind of its base type and its modifiers in hexadecimal; a
// function starts after two empty lines with its name, a global one
// preceded by .globl; each block is its label, its instructions indented
// by a tab, and an empty line. The symbols of -include files come first.
// With -fdump-ir=linearize (no final listing) only the linearized
// representation is printed. -fmem-report ends the run with the table of
// the allocators on standard error.

int counter;

int f(void)
{
	return 0;
}

static int g(int a)
{
	return a;
}

// CHECK:symbol counter:
// CHECK-NEXT:	type = 2
// CHECK-NEXT:	modif= 2110
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:.globl f
// CHECK-NEXT:f:
// CHECK-NEXT:.L0
// CHECK-NEXT:	<entry-point>
// CHECK-NEXT:	ret.32      $0
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:g:
// CHECK-NEXT:.L2
// CHECK-NEXT:	<entry-point>
// CHECK-NEXT:	ret.32      %arg1
// CHECK-EMPTY:
// CHECK-NOT:{{.}}

// INCLUDE:.globl from_include
// INCLUDE-NEXT:from_include:
// INCLUDE-NEXT:.L0
// INCLUDE-NEXT:	<entry-point>
// INCLUDE-NEXT:	add.32      %r2 <- %arg1, $0xffffffff
// INCLUDE-NEXT:	ret.32      %r2
// INCLUDE-EMPTY:
// INCLUDE-NEXT:symbol counter:

// LINEARIZE-NOT: symbol counter:
// LINEARIZE-NOT: .globl f
// LINEARIZE: f:
// LINEARIZE-NEXT: .L0:
// LINEARIZE-NOT: .globl
// LINEARIZE-NOT: symbol

// REPORT:       allocator:   allocs,      bytes,      total,  %usage,  average
// REPORT-NEXT:          tokens:        0,          0,          0,   0.00%,     0.00
// REPORT:           total: {{.*}}
