// __builtin_warning shows a string up to an embedded zero byte, without
// padding; every non-zero integer argument is passed over.
// RUN: %type-listing -nostdinc %s 2>&1 >/dev/null | FileCheck %s
int cut[__builtin_warning(1, "kept\0dropped")];
int both[__builtin_warning(2, "first", 3, "second")];
// CHECK:      warning-embedded-zero.c:4:26: warning: kept{{$}}
// CHECK-NEXT: warning-embedded-zero.c:5:27: warning: first{{$}}
// CHECK-NEXT: warning-embedded-zero.c:5:27: warning: second{{$}}
// CHECK-NOT:  {{.}}
