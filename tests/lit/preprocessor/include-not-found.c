// A file found nowhere is fatal, with exit status 1, at the first token of
// the name (the directive when there is none). A directory, the empty name
// and a name longer than 255 bytes are never found.
// RUN: cd %S/Inputs/include-missing && sh -c '%token-listing -nostdinc missing.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=MISSING %s
// MISSING:missing.c:2:14: error: unable to open 'nowhere.h'
// MISSING-NEXT:exit status 1
// RUN: cd %S/Inputs/include-missing && sh -c '%token-listing -nostdinc -I. directory.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=DIRECTORY %s
// DIRECTORY:directory.c:1:11: error: unable to open 'sub'
// DIRECTORY-NEXT:exit status 1
// RUN: cd %S/Inputs/include-missing && sh -c '%token-listing -nostdinc empty-name.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=EMPTY %s
// EMPTY:empty-name.c:1:10: error: unable to open ''
// EMPTY-NEXT:exit status 1
// RUN: cd %S/Inputs/include-missing && sh -c '%token-listing -nostdinc no-name.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=NO-NAME %s
// NO-NAME:no-name.c:1:2: error: unable to open ''
// NO-NAME-NEXT:exit status 1
// RUN: cd %S/Inputs/include-missing && sh -c '%token-listing -nostdinc absolute.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=ABSOLUTE %s
// ABSOLUTE:absolute.c:1:10: error: unable to open '/nonexistent-corvel-dir/abs.h'
// ABSOLUTE-NEXT:exit status 1
// RUN: cd %S/Inputs/include-missing && sh -c '%token-listing -nostdinc long-name.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=LONG-NAME %s
// LONG-NAME:long-name.c:1:10: error: unable to open 'nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn'
// LONG-NAME-NEXT:exit status 1
//
// A full path longer than the path buffer is passed over: the search goes
// on in the next directory.
// RUN: cd %S/Inputs/include-missing && %token-listing -nostdinc long-path.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=LONG-PATH %s
// LONG-PATH:found_h
//
// A '<' name without '>' is reported, and the name as read is searched.
// RUN: cd %S/Inputs/include-missing && %token-listing -nostdinc -Ifound no-close.c 2>&1 | FileCheck --match-full-lines --check-prefix=NO-CLOSE %s
// NO-CLOSE:no-close.c:1:11: error: expected '>' at end of filename
// NO-CLOSE:found_h
