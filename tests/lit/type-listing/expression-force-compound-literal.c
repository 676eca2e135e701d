// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
int f(void)
{
	return (int __attribute__((force))){ 1 };
}
// CHECK: expression-force-compound-literal.c:4:17: warning: [force] in compound literal
