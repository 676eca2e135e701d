// The target's own constraint letters that name memory: "Z" on ppc and
// "R", "S", "T" on s390. A memory operand needs an address, so a value
// that has none is refused there; other targets leave the letters alone.
// RUN: not %type-listing -nostdinc --arch=ppc %s 2>&1 | FileCheck --check-prefix=PPC %s
// RUN: not %type-listing -nostdinc --arch=ppc64 %s 2>&1 | FileCheck --check-prefix=PPC %s
// RUN: not %type-listing -nostdinc --arch=s390 %s 2>&1 | FileCheck --check-prefix=S390 %s
// RUN: not %type-listing -nostdinc --arch=s390x %s 2>&1 | FileCheck --check-prefix=S390 %s
// RUN: %type-listing -nostdinc --arch=mips %s 2>&1 | FileCheck --check-prefix=OTHER %s
void f(int x)
{
	asm("" : : "Z"(x + 1));
	asm("" : : "R"(x + 1), "S"(x + 1), "T"(x + 1), "U"(x + 1));
	asm("" : : "Z"(x), "R"(x));
}
// PPC-NOT: error
// PPC: asm-target-memory-constraints.c:11:26: error: not addressable
// PPC-NOT: error
// S390-NOT: error
// S390: asm-target-memory-constraints.c:12:26: error: not addressable
// S390-NEXT: asm-target-memory-constraints.c:12:38: error: not addressable
// S390-NEXT: asm-target-memory-constraints.c:12:50: error: not addressable
// S390-NOT: error
// OTHER-NOT: error
// OTHER: void extern [addressable] [toplevel] f( ... );
// OTHER-NOT: error
