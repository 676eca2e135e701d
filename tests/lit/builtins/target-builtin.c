// A target's own builtins exist only with that target.
// RUN: %type-listing -nostdinc --arch=x86_64 %s 2>&1 | FileCheck --check-prefix=X86 %s
// RUN: not %type-listing -nostdinc --arch=arm64 %s 2>&1 | FileCheck --check-prefix=ARM %s
void spin(void) { __builtin_ia32_pause(); }
// X86-NOT: warning
// X86-NOT: error
// X86: void extern [addressable] [toplevel] spin( ... );
// ARM: target-builtin.c:4:19: error: undefined identifier '__builtin_ia32_pause'
