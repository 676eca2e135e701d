// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -Wno-vla -Wno-old-style-definition %s 2>&1 | FileCheck --match-full-lines --implicit-check-not='{{warning|error}}' %s
// In the declarations of an old-style definition, each declared parameter
// is visible to the declarators after it, in a later declaration or the
// same one; a promoted parameter is seen as the local of its declared
// type, converted on entry before the sizes are computed.

int rows(n, p) int n; int (*p)[n];
{
	return sizeof *p;
}

long same_declaration(p, n) long n, (*p)[n];
{
	return sizeof *p;
}

int narrow(c, p) signed char c; int (*p)[c];
{
	return sizeof *p;
}
