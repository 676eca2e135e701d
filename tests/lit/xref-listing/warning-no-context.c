// RUN: %xref-listing -nostdinc %s 2>%t.err | FileCheck --match-full-lines %s
// RUN: FileCheck --match-full-lines --check-prefix=WARN --input-file=%t.err %s
// A local of a statement expression in a file-level typeof is used with no
// enclosing function or initializer: each of its lines warns at the
// symbol's own position.
typeof(({ int w = 1; w; })) tv;
// CHECK:    6:15                   def . v w                                int
// CHECK-NEXT:    6:15                   -w- . v w                                int
// CHECK-NEXT:    6:22                   --- . v w                                int
// CHECK-NEXT:    6:29                   def   v tv                               int
// CHECK-NOT: {{.}}
// WARN:{{.*}}warning-no-context.c:6:15: warning: no context
// WARN-NEXT:{{.*}}warning-no-context.c:6:15: warning: no context
// WARN-NEXT:{{.*}}warning-no-context.c:6:15: warning: no context
// WARN-NOT:{{.}}
