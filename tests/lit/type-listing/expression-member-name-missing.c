// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
struct s { int m; };
int f(struct s *p)
{
	return p->;
}
// CHECK: expression-member-name-missing.c:5:19: error: Expected member name
