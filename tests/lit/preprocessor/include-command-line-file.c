// -include names a file that is searched from the current directory through
// the whole path; its tokens come out with the pre-buffer, before the source
// file's. Found nowhere, it is fatal like any include.
// RUN: cd %S/Inputs/include-search && %token-listing -nostdinc -Ib -include h.h -include only_b.h top.c 2>/dev/null | FileCheck --match-full-lines %s
// CHECK:cwd_h
// CHECK-NEXT:only_b
// CHECK-NEXT:cwd_h
// CHECK-NOT:{{.}}
// RUN: cd %S/Inputs/include-search && sh -c '%token-listing -nostdinc -include only_b.h top.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=MISSING %s
// MISSING:command-line: note: in included file:
// MISSING-NEXT:builtin:1:15: error: unable to open 'only_b.h'
// MISSING-NEXT:exit status 1
