// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// The basic type specifiers in any order give one arithmetic type each.

unsigned a;
long double b;
double long c;
signed char d;
char e;
short int f;
signed g;
int long unsigned h;
long long i;
__int128 j;
unsigned __int128 k;
_Bool l;
float m;

// CHECK:      unsigned int [addressable] [toplevel] a;
// CHECK-NEXT: long double [addressable] [toplevel] b;
// CHECK-NEXT: long double [addressable] [toplevel] c;
// CHECK-NEXT: signed char [addressable] [toplevel] d;
// CHECK-NEXT: char [addressable] [toplevel] e;
// CHECK-NEXT: short [addressable] [toplevel] f;
// CHECK-NEXT: signed int [addressable] [toplevel] g;
// CHECK-NEXT: unsigned long [addressable] [toplevel] h;
// CHECK-NEXT: long long [addressable] [toplevel] i;
// CHECK-NEXT: __int128 [addressable] [toplevel] j;
// CHECK-NEXT: unsigned __int128 [addressable] [toplevel] k;
// CHECK-NEXT: bool [addressable] [toplevel] l;
// CHECK-NEXT: float [addressable] [toplevel] m;
