// A source file that is a pipe (a FIFO, /dev/stdin on a pipe, a process
// substitution) is read to its end, as "-" is, over as many reads as it
// takes. A device, which may never end, is still refused.
// RUN: rm -f %t.fifo && mkfifo %t.fifo
// RUN: sh -c '(cat %s; yes "// padding" | head -4000; echo "int at_the_end;") > %t.text'
// RUN: sh -c 'cat %t.text > %t.fifo & %type-listing -nostdinc %t.fifo' 2>&1 | FileCheck --match-full-lines %s
// RUN: cat %t.text | %type-listing -nostdinc /dev/stdin 2>&1 | FileCheck --match-full-lines %s
// RUN: bash -c '%type-listing -nostdinc <(cat %t.text)' 2>&1 | FileCheck --match-full-lines %s
// RUN: bash -c '%token-listing -nostdinc -E <(cat %t.text)' 2>/dev/null | FileCheck --match-full-lines --check-prefix=TOKENS %s
// CHECK:int [addressable] [toplevel] from_a_pipe;
// CHECK-NEXT:int [addressable] [toplevel] at_the_end;
// TOKENS:int from_a_pipe;
// TOKENS-NEXT:int at_the_end;
//
// RUN: sh -c '%type-listing -nostdinc /dev/zero; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=DEVICE %s
// DEVICE:error: cannot open /dev/zero: not a regular file
// DEVICE-NEXT:exit status 1

int from_a_pipe;
