// The system directories (here base/include, from -gcc-base-dir) are
// searched after -I and -isystem directories and before -idirafter ones.
// -nostdinc drops them, before or after -I, -isystem and -idirafter, and
// keeps every directory those options name. corvel_sys_only.h exists in
// base/include and in a/, nowhere else.
// RUN: cd %S/Inputs/include-search && %token-listing -gcc-base-dir base sys.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=BASE %s
// RUN: cd %S/Inputs/include-search && %token-listing -gcc-base-dir base -idirafter a sys.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=BASE %s
// RUN: cd %S/Inputs/include-search && %token-listing -gcc-base-dir base -idirafter a -nostdinc sys.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=AFTER %s
// RUN: cd %S/Inputs/include-search && %token-listing -nostdinc -idirafter a -gcc-base-dir base sys.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=AFTER %s
// RUN: cd %S/Inputs/include-search && %token-listing -isystem a -nostdinc -gcc-base-dir base sys.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=AFTER %s
// RUN: cd %S/Inputs/include-search && %token-listing -nostdinc -isystem a -gcc-base-dir base sys.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=AFTER %s
//
// Not found once the system directories are gone, in either order.
// RUN: cd %S/Inputs/include-search && sh -c '%token-listing -nostdinc -Ib -gcc-base-dir base sys.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=GONE %s
// RUN: cd %S/Inputs/include-search && sh -c '%token-listing -Ib -nostdinc -gcc-base-dir base sys.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=GONE %s
// RUN: cd %S/Inputs/include-search && sh -c '%token-listing -nostdinc -isystem b -gcc-base-dir base sys.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=GONE %s
//
// BASE:base_include
// BASE-NOT:{{.}}
// AFTER:a_sys
// AFTER-NOT:{{.}}
// GONE:sys.c:1:11: error: unable to open 'corvel_sys_only.h'
// GONE-NEXT:exit status 1
