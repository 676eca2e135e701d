// The __atomic_ and __sync_ calls take their open types from what the
// first argument points to; arrays decay first, enums count as integers
// and the __sync_ rows accept the extra arguments of their "...".
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// CHECK-NOT: error
// CHECK-NOT: warning
long l;
char c;
short pair[2];
enum colour { RED, GREEN } hue;
double d;
int sync_long[sizeof(__sync_fetch_and_add(&l, 1))];
int load_char[sizeof(__atomic_load_n(&c, 0))];
int decayed[sizeof(__sync_fetch_and_add(pair, 1))];
int enumerated[sizeof(__sync_fetch_and_or(&hue, GREEN))];
int extra[sizeof(__sync_val_compare_and_swap(&l, 0, 1, 2))];
int swapped[sizeof(__sync_bool_compare_and_swap(&c, 0, 1))];
void calls(void)
{
	__atomic_load(&l, &d, 0);
	__sync_lock_release(&l, 1);
	__sync_synchronize();
}
// CHECK: int [addressable] [toplevel] sync_long[8];
// CHECK-NEXT: int [addressable] [toplevel] load_char[1];
// CHECK-NEXT: int [addressable] [toplevel] decayed[2];
// CHECK-NEXT: int [addressable] [toplevel] enumerated[4];
// CHECK-NEXT: int [addressable] [toplevel] extra[8];
// CHECK-NEXT: int [addressable] [toplevel] swapped[1];
