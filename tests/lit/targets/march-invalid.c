// A riscv -march= value that does not begin with a base set is fatal,
// quoting the value; text left after the extensions (which must come in
// their fixed order) is fatal, quoting that text. The message is one line.
// RUN: sh -c '%token-listing -nostdinc --arch=riscv64 -march=rv128i %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=BASE %s
// RUN: sh -c '%token-listing -nostdinc --arch=riscv64 -march=rv64ix %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=LEFT %s
// RUN: sh -c '%token-listing -nostdinc --arch=riscv32 -march=rv32iam %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=ORDER %s
// BASE: invalid argument to '-march': 'rv128i'
// BASE-NEXT: exit status 1
// LEFT: invalid argument to '-march': 'x'
// LEFT-NEXT: exit status 1
// ORDER: invalid argument to '-march': 'm'
// ORDER-NEXT: exit status 1
