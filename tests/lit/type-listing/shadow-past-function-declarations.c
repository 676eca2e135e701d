// RUN: %type-listing -nostdinc -Wno-decl -Wshadow %s 2>&1 >/dev/null | FileCheck --implicit-check-not=warning %s
// A local that hides earlier declarations warns once, at the first of them
// that is not a function, however many function declarations lie above it.
int v;
int v(int);
int v(int);
int v(int);
int f(int);
int f(int);
int f(int);
void g(void)
{
	int v;
	int f;
	{
		extern int v;
		int f;
	}
}
// CHECK:      shadow-past-function-declarations.c:13:13: warning: symbol 'v' shadows an earlier one
// CHECK-NEXT: shadow-past-function-declarations.c:4:5: originally declared here
// CHECK-NEXT: shadow-past-function-declarations.c:16:28: warning: symbol 'v' shadows an earlier one
// CHECK-NEXT: shadow-past-function-declarations.c:13:13: originally declared here
// CHECK-NEXT: shadow-past-function-declarations.c:17:21: warning: symbol 'f' shadows an earlier one
// CHECK-NEXT: shadow-past-function-declarations.c:14:13: originally declared here
