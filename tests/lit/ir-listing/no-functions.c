// RUN: %ir-listing -nostdinc -Wno-decl %s | FileCheck --allow-empty --check-prefix=NONE %s
// RUN: %ir-listing -nostdinc -Wno-decl -DWITH_BODY -o %t %s | FileCheck --allow-empty --check-prefix=NONE %s
// RUN: FileCheck --check-prefix=BODY %s < %t
// A file without function bodies prints nothing; -o sends the listing to
// a file instead of standard output.

extern int declared(int);
int object = 3;
#ifdef WITH_BODY
int body(void)
{
	return object;
}
#endif
// NONE-NOT: {{.}}
// BODY: body:
// BODY-NEXT: .L0:
