// The base type of an enumeration is the first of unsigned int, int,
// unsigned long, long, unsigned long long, long long that holds its values.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
enum bits { ZERO, ONE } a;
enum sign { MINUS = -1, PLUS = 1 } b;
enum wide { SMALL = 0, LARGE = 4294967296 } c;
enum mixed { NEGATIVE = -1, BIG = 4294967296 } d;
enum trailing { FIRST, SECOND, } e;
// CHECK:unsigned int enum bits [addressable] [toplevel] a;
// CHECK-NEXT:int enum sign [addressable] [toplevel] b;
// CHECK-NEXT:unsigned long enum wide [addressable] [toplevel] c;
// CHECK-NEXT:long enum mixed [addressable] [toplevel] d;
// CHECK-NEXT:unsigned int enum trailing [addressable] [toplevel] e;
