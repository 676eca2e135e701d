// RUN: %xref-listing -nostdinc -Wno-decl -Wno-vla %s 2>&1 | FileCheck --match-full-lines --implicit-check-not='{{warning|error|dim}}' %s
// The hidden counts that keep run-time array sizes are no symbols of the
// program: the walker reports the size's variables where each array type
// is walked, as for any array size, and a type shows such a size as 0
// without an error.
int local(int n)
{
	typedef int T[n];
	int a[n++], b = n;
	T t;
	char buf[sizeof(int) * 2];
	return sizeof a + sizeof t + b + buf[0];
}
int parameter(int n, int (*q)[n])
{
	return sizeof *q;
}
// CHECK:         6:5                    def   f local                            int ( ... )
// CHECK-NEXT:    6:11  local            def . v n                                int
// CHECK-NEXT:    9:15  local            -m- . v n                                int
// CHECK-NEXT:    9:13  local            def . v a                                int [0]
// CHECK-NEXT:    9:21  local            def . v b                                int
// CHECK-NEXT:    9:21  local            -w- . v b                                int
// CHECK-NEXT:    9:25  local            -r- . v n                                int
// CHECK-NEXT:    8:23  local            -r- . v n                                int
// CHECK-NEXT:   10:11  local            def . v t                                int [0]
// CHECK-NEXT:   11:14  local            def . v buf                              char [8]
// CHECK-NEXT:   12:23  local            --- . v a                                int [0]
// CHECK-NEXT:   12:34  local            --- . v t                                int [0]
// CHECK-NEXT:   12:38  local            -r- . v b                                int
// CHECK-NEXT:   12:42  local            -r- . v buf                              char [8]
// CHECK-NEXT:   14:5                    def   f parameter                        int ( ... )
// CHECK-NEXT:   14:15  parameter        def . v n                                int
// CHECK-NEXT:   14:31  parameter        -r- . v n                                int
// CHECK-NEXT:   14:22  parameter        def . v q                                int ( * )[0]
// CHECK-NEXT:   16:24  parameter        --- . v q                                int ( * )[0]
