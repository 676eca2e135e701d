// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A narrowing cast that loses significant bits warns at its operand.
char k[(unsigned char)256 + 1];
// CHECK: fold-cast-truncate-operand.c:3:23: warning: cast truncates bits from constant value (100 becomes 0)
// CHECK: char [addressable] [toplevel] k[1];
