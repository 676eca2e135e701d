// Options that match nothing are ignored without a message and take no
// argument with them.
// RUN: sh -c '%option-check -- -Wall -Wnon-pointer-null -Wno-corvel-all -mfoo -fmax-errors -ffoo -fno-optim-enable -ftabstop=0 -ftabstop=101 -pedantic-errors -static -EB -G0 -MD -ofile -iquote -g3 -nostdinc++ -q --foo --versionx --arch=foo f.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK: file=f.c
// CHECK-NEXT: exit status 0
