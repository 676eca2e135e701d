// Across the files of one add, each file is read as if it were the only
// one: a guarded header and a header with #pragma once are read again by the
// next file (their macros expand there, although the first file's streams
// are gone by then), and a message in a header that both files include
// follows a note line naming each file's own includer.
// RUN: rm -rf %t && mkdir -p %t
// RUN: printf '#ifndef G_H\n#define G_H\n#define GVAL from_guard\n#endif\n' > %t/g.h
// RUN: printf '#pragma once\n#define NAME from_once\nint NAME;\n' > %t/once.h
// RUN: printf 'int warn' > %t/w.h
// RUN: printf '#include "w.h"\n;\n#include "g.h"\n#include "once.h"\nint a = GVAL;\n' > %t/a.c
// RUN: printf '#include "w.h"\n;\n#include "g.h"\n#include "once.h"\nint NAME = GVAL;\n' > %t/b.c
// RUN: cd %t && %refbank add -nostdinc a.c b.c 2>&1 | FileCheck --match-full-lines --check-prefix=NOTES %s
// RUN: cd %t && %refbank search -f '%%f:%%l:%%c %%n %%m' | FileCheck --match-full-lines %s
// NOTES:a.c: note: in included file:
// NOTES-NEXT:w.h:1:8: warning: no newline at end of file
// NOTES-NEXT:b.c: note: in included file:
// NOTES-NEXT:w.h:1:8: warning: no newline at end of file
// NOTES-NOT:{{.}}
// CHECK:a.c:5:5 a -w-
// CHECK-NEXT:a.c:5:5 a def
// CHECK-NEXT:a.c:5:9 from_guard -r-
// CHECK-NEXT:b.c:5:5 from_once -w-
// CHECK-NEXT:b.c:5:5 from_once def
// CHECK-NEXT:b.c:5:12 from_guard -r-
// CHECK-NEXT:once.h:3:5 from_once def
// CHECK-NEXT:w.h:1:5 warn def
// CHECK-NOT:{{.}}
