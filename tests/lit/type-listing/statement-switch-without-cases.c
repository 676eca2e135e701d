// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(int a)
{
	switch (a) { a = 1; }
	switch (a) default: ;
}
// CHECK: statement-switch-without-cases.c:4:9: warning: switch with no cases
// CHECK-NOT: warning
