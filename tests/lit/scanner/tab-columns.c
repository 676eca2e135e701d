// A tab moves the column to the next multiple of the tab stop: 8 by
// default, 1 with --tabstop=1.
// RUN: printf '\tx\n  \ty\nab\t\tz\n' | %token-dump - 2>&1 | FileCheck --check-prefix=STOP8 %s
// RUN: printf '\tx\n  \ty\nab\t\tz\n' | %token-dump --tabstop=1 - 2>&1 | FileCheck --check-prefix=STOP1 %s
// STOP8:      1:9 IDENT nl,ws x
// STOP8-NEXT: 2:9 IDENT nl,ws y
// STOP8-NEXT: 3:1 IDENT nl,ws ab
// STOP8-NEXT: 3:17 IDENT ws z
// STOP1:      1:2 IDENT nl,ws x
// STOP1-NEXT: 2:4 IDENT nl,ws y
// STOP1-NEXT: 3:1 IDENT nl,ws ab
// STOP1-NEXT: 3:5 IDENT ws z
