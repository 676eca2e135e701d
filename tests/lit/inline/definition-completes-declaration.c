// RUN: %ir-listing -nostdinc -Wno-decl -Wno-strict-prototypes %s 2>%t.err | FileCheck --match-full-lines %s
// RUN: FileCheck --allow-empty --check-prefix=QUIET --input-file=%t.err %s
// RUN: %type-listing -nostdinc %s
// QUIET-NOT:{{.}}
// A function declared inline and defined later without inline has a
// definition: a call is no error, and stays a call to that function.
static inline void temp();
inline int counted(int);

int use(void)
{
	temp();
	return counted(2);
}

static void temp() { }
int counted(int n) { return n + 1; }
// CHECK:use:
// CHECK-NEXT:.L0:
// CHECK-NEXT:	<entry-point>
// CHECK-NEXT:	call        temp
// CHECK-NEXT:	call.32     %r1 <- counted, $2
// CHECK-NEXT:	ret.32      %r1
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:temp:
// CHECK-NEXT:.L2:
// CHECK-NEXT:	<entry-point>
// CHECK-NEXT:	ret
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:counted:
// CHECK-NEXT:.L4:
// CHECK-NEXT:	<entry-point>
// CHECK-NEXT:	add.32      %r4 <- %arg1, $1
// CHECK-NEXT:	ret.32      %r4
