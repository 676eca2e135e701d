// The usual arithmetic conversions, seen through the size and signedness
// of the common type; each row holds on an LP64 target with 32-bit int.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
_Static_assert(sizeof(1 + 1u) == 4, "int with unsigned int");
_Static_assert(-1 < 1u == 0, "int converts to unsigned int");
_Static_assert(-1 + 0u > 0, "the sum is unsigned");
_Static_assert(-1L < 1u, "unsigned int converts to the wider long");
_Static_assert(sizeof(1u + 1L) == 8, "unsigned int with long is long");
_Static_assert(-1LL < 1UL == 0, "unsigned long with long long of one width: unsigned long long");
_Static_assert(-1UL > 0LL, "unsigned long long");
_Static_assert(sizeof((short)1 + (short)1) == 4, "short promotes to int");
_Static_assert((unsigned short)1 - 2 < 0, "unsigned short promotes to int");
_Static_assert((unsigned char)1 - 2 < 0, "unsigned char promotes to int");
_Static_assert(sizeof((_Bool)1 + (_Bool)1) == 4, "_Bool promotes to int");
_Static_assert(sizeof(1.0f + 1) == 4, "float with int is float");
_Static_assert(sizeof(1 + 1.0) == 8, "int with double is double");
_Static_assert(sizeof(1.0f + 1.0L) == 16, "float with long double is long double");
_Static_assert(sizeof(1.0L + 1.0f) == 16, "long double with float is long double");
_Static_assert(sizeof(1u << 1LL) == 4, "a shift has the promoted left type");
_Static_assert(sizeof((char)1 << 1L) == 4, "a char shifted is an int");
_Static_assert(sizeof(1 ? 1 : 1L) == 8, "branches meet in the common type");
_Static_assert((1 ? -1 : 0u) > 0, "an unsigned branch makes both unsigned");
_Static_assert(sizeof(-(char)1) == 4, "unary minus promotes");
_Static_assert(sizeof(~(unsigned short)1) == 4, "complement promotes");
_Static_assert(~(unsigned short)0 < 0, "to a signed int");
_Static_assert(sizeof(+(char)1) == 4, "unary plus promotes");
_Static_assert(sizeof(!1.0) == 4, "negation is an int");
_Static_assert(sizeof(1.0 && 1) == 4, "logical operators give int");
int rows_checked;
// CHECK-NOT: {{error|warning}}
// CHECK: int [addressable] [toplevel] rows_checked;
