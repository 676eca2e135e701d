// RUN: %type-listing -nostdinc -Wenum-mismatch %s 2>&1 | FileCheck %s
// In a switch on an enum, each case value is converted to the switch's
// type; a value of another enum type warns at the conversion.
enum a { A1, A2 };
enum b { B1 };
int f(enum a e)
{
	switch (e) {
	case A1:
	case (enum b)0:
		return 1;
	}
	return 0;
}
// CHECK: statement-case-enum-switch.c:10:15: warning: mixing different enum types:
// CHECK-NEXT: statement-case-enum-switch.c:10:15:    {{.*}}enum b
// CHECK-NEXT: statement-case-enum-switch.c:10:15:    {{.*}}enum a
// CHECK-NOT: warning
