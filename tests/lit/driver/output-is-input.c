// An output file that is one of the inputs, under any name, is refused
// before it is opened: the run ends with status 1 and the input is left
// whole. The inputs are the source files, standard input for "-", and the
// -include and -imacros files.
// RUN: rm -rf %t && mkdir -p %t
// RUN: cp %s %t/v.c && ln %t/v.c %t/link.c && ln -s v.c %t/symlink.c && echo 'int w;' > %t/w.h
//
// RUN: sh -c '%type-listing -nostdinc %t/v.c -o %t/v.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=SAME %s
// SAME:error: output file {{.*}}/v.c is the input file {{.*}}/v.c
// SAME-NEXT:exit status 1
// RUN: diff %s %t/v.c
//
// A hard link and a symbolic link name the same file.
// RUN: sh -c '%ir-listing -nostdinc %t/link.c -o %t/v.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=LINK %s
// LINK:error: output file {{.*}}/v.c is the input file {{.*}}/link.c
// LINK-NEXT:exit status 1
// RUN: sh -c '%token-listing -nostdinc -E %t/w.h %t/symlink.c -o %t/link.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=SYMLINK %s
// SYMLINK:error: output file {{.*}}/link.c is the input file {{.*}}/symlink.c
// SYMLINK-NEXT:exit status 1
// RUN: diff %s %t/v.c
//
// RUN: sh -c '%unssa-listing -nostdinc - -o %t/v.c < %t/link.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=STDIN %s
// STDIN:error: output file {{.*}}/v.c is the standard input
// STDIN-NEXT:exit status 1
// RUN: diff %s %t/v.c
//
// RUN: sh -c 'cd %t && %xref-listing -nostdinc -include w.h v.c -o w.h; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=INCLUDE %s
// INCLUDE:error: output file w.h is the input file w.h
// INCLUDE-NEXT:exit status 1
// RUN: sh -c 'cd %t && %token-listing -nostdinc -E -imacros link.c w.h -o v.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=IMACROS %s
// IMACROS:error: output file v.c is the input file link.c
// IMACROS-NEXT:exit status 1
// RUN: diff %s %t/v.c
// RUN: FileCheck --match-full-lines --check-prefix=HEADER --input-file=%t/w.h %s
// HEADER:int w;
//
// Another file takes the output as before.
// RUN: %type-listing -nostdinc %t/v.c -o %t/out.txt
// RUN: FileCheck --match-full-lines --check-prefix=OTHER --input-file=%t/out.txt %s
// OTHER:int [addressable] [toplevel] kept;

int kept;
