// --arch= resets the data model, byte order and char signedness of the
// target it selects, so the -m and -f options that refine them must follow it.
// RUN: %option-check --print=machine,arch_m64,funsigned_char,arch_big_endian -- --arch=x86_64 -m32 -funsigned-char -mbig-endian | FileCheck --match-full-lines --check-prefix=AFTER %s
// RUN: %option-check --print=machine,arch_m64,funsigned_char,arch_big_endian -- -m32 -funsigned-char -mbig-endian --arch=x86_64 | FileCheck --match-full-lines --check-prefix=BEFORE %s
// RUN: %option-check --print=machine,arch_m64,funsigned_char -- | FileCheck --match-full-lines --check-prefix=DEFAULT %s
// AFTER: machine=3
// AFTER-NEXT: arch_m64=0
// AFTER-NEXT: funsigned_char=1
// AFTER-NEXT: arch_big_endian=1
// BEFORE: machine=3
// BEFORE-NEXT: arch_m64=2
// BEFORE-NEXT: funsigned_char=0
// BEFORE-NEXT: arch_big_endian=0
// DEFAULT: machine=1
// DEFAULT-NEXT: arch_m64=2
// DEFAULT-NEXT: funsigned_char=1
