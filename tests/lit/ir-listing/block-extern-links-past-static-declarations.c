// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// A block-scope extern declaration is linked to the nearest earlier
// file-level declaration with external linkage, past any number of static
// ones, and an array declared without a size takes the size of the first
// initializer among its earlier declarations, however far back.
int a[] = { 1, 2, 3 };
static int a[];
static int a[];
static int a[];
int b[] = { 1, 2, 3, 4, 5 };
int b[];
extern int b[];
int b[];
int b[];

int first(void)
{
	extern int a[];
	return sizeof a;
}

int second(void)
{
	extern int b[];
	return sizeof b;
}
// CHECK-LABEL: first:
// CHECK:        ret.32      $12
// CHECK-LABEL: second:
// CHECK:        ret.32      $20
