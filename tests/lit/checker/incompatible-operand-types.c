// Operands that no rule accepts: one error with the operator and the
// operand types.
// RUN: sh -c '%type-listing -nostdinc %s; true' 2>&1 | FileCheck %s
int a[sizeof(1.0 % 2)];
// CHECK: incompatible-operand-types.c:[[@LINE-1]]:18: error: incompatible types for operation (%):
// CHECK-NEXT: incompatible-operand-types.c:[[@LINE-2]]:18:    double
// CHECK-NEXT: incompatible-operand-types.c:[[@LINE-3]]:18:    int
int b[sizeof(~1.5f)];
// CHECK: incompatible-operand-types.c:[[@LINE-1]]:14: error: incompatible type for operation (~):
// CHECK-NEXT: incompatible-operand-types.c:[[@LINE-2]]:14:    float
int c[sizeof(1.0 << 1)];
// CHECK: incompatible-operand-types.c:[[@LINE-1]]:18: error: incompatible types for operation (<<):
// CHECK-NEXT: incompatible-operand-types.c:[[@LINE-2]]:18:    double
// CHECK-NEXT: incompatible-operand-types.c:[[@LINE-3]]:18:    int
