// RUN: %xref-listing -nostdinc %s 2>%t.err | FileCheck --match-full-lines --strict-whitespace %s
// RUN: FileCheck --match-full-lines --check-prefix=ERR --input-file=%t.err %s
// A parameter without a name is listed under the name __asm__, as a local
// of the function.
void f(int) { }
// CHECK:   5:6                    def   f f                                void ( ... )
// CHECK-NEXT:   5:8   f                def . v __asm__                          int
// CHECK-NOT:{{.}}
// ERR:{{.*}}unnamed-parameter-asm-name.c:5:8: error: {{.*}}
// ERR-NOT:{{.}}
