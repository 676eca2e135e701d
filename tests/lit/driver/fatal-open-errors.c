// Fatal errors of the driver end the program with status 1: a missing
// source file, a directory named as a source file, and an output file that
// cannot be created.
// RUN: sh -c '%token-listing -nostdinc %S/Inputs/does-not-exist.c >/dev/null; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=MISSING %s
// RUN: sh -c '%token-listing -nostdinc %S >/dev/null; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=DIRECTORY %s
// RUN: sh -c '%token-listing -nostdinc -o %S/Inputs/no-such-dir/out %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=OUTPUT %s
// MISSING:No such file: {{.*}}/Inputs/does-not-exist.c
// MISSING-NEXT:exit status 1
// DIRECTORY:error: cannot open {{.*}}driver: Is a directory
// DIRECTORY-NEXT:exit status 1
// OUTPUT:error: cannot open {{.*}}/Inputs/no-such-dir/out: No such file or directory
// OUTPUT-NEXT:exit status 1
