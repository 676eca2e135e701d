// RUN: %type-listing -nostdinc -Wenum-mismatch %s 2>&1 | FileCheck %s
// In a switch on an int, each case is compared with the first case of
// enum type. Enumerators themselves are ints, so the cases are casts.
enum a { A1, A2 };
enum b { B1 };
void f(int i)
{
	switch (i) {
	case 7:
	case (enum a)0:
	case (enum a)1:
	case (enum b)2:
		break;
	}
}
// CHECK: statement-case-enum-mix.c:12:15: warning: mixing different enum types:
// CHECK-NEXT: statement-case-enum-mix.c:12:15:    {{.*}}enum b
// CHECK-NEXT: statement-case-enum-mix.c:12:15:    {{.*}}enum a
// CHECK-NOT: warning
