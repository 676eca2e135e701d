// Unknown attributes are skipped with their argument, with a warning only
// under -Wunknown-attribute; an empty argument list asks for nothing more.
// Ignored compiler attributes give no warning at all.
// RUN: %type-listing -nostdinc -Wunknown-attribute %s 2>&1 | FileCheck --match-full-lines %s
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines --check-prefix=QUIET %s
int __attribute__((made_up(1, 2))) a;
int __attribute__((made_up())) b;
int __attribute__((format(printf, 1, 2), weak, __used__)) c;
// CHECK:{{.*}}attribute-unknown.c:6:20: warning: unknown attribute 'made_up'
// CHECK-NEXT:{{.*}}attribute-unknown.c:7:20: warning: unknown attribute 'made_up'
// CHECK-NEXT:int [addressable] [toplevel] a;
// QUIET:int [addressable] [toplevel] a;
// QUIET-NEXT:int [addressable] [toplevel] b;
