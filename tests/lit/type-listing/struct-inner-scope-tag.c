// A struct declared in a function with the name of a file-scope struct and
// followed by `;` is a new tag: the inner definition is no redefinition.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
struct s { int a; };
void f(void)
{
	struct s;
	struct s { long b; } local;
	(void)local;
}
struct s outer;
// CHECK-NOT:error
// CHECK:void extern [addressable] [toplevel] f( ... );
// CHECK-NEXT:struct s [addressable] [toplevel] outer;
