// __has_builtin sees the common builtins and the selected target's own.
// RUN: %token-listing -nostdinc %s 2>/dev/null | FileCheck --check-prefix=ARM %s
// RUN: %token-listing -nostdinc --arch=x86_64 %s 2>/dev/null | FileCheck --check-prefix=X86 %s
common __has_builtin(__builtin_clz) __has_builtin(__sync_synchronize) __has_builtin(__atomic_load_n)
absent __has_builtin(__builtin_nothing) __has_builtin(memcpy)
target __has_builtin(__builtin_ia32_pause)
// ARM: common 1 1 1
// ARM-NEXT: absent 0 0
// ARM-NEXT: target 0
// X86: common 1 1 1
// X86-NEXT: absent 0 0
// X86-NEXT: target 1
