// With -Wdefault-bitfield-sign a bit-field of plain int is dubious; signed,
// unsigned and enumeration bit-fields are not.
// RUN: %type-listing -nostdinc -Wdefault-bitfield-sign %s 2>&1 | FileCheck --match-full-lines %s
enum small { LOW, HIGH };
struct bits {
	int plain : 3;
	signed s : 3;
	unsigned u : 3;
	enum small e : 2;
} b;
// CHECK:{{.*}}struct-bitfield-default-sign.c:6:21: warning: dubious bitfield without explicit `signed' or `unsigned'
// CHECK-NEXT:struct bits [addressable] [toplevel] b;
