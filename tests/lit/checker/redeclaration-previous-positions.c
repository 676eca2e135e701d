// RUN: not %type-listing -nostdinc %s 2>&1 >/dev/null | FileCheck --implicit-check-not=error %s
// Among many declarations of one name, each mismatch names the nearest
// earlier declaration that differs: the one just before, one in the middle
// of the chain, or the first.
int last;
int last;
int last;
int last;
long last;
int middle;
int middle;
long middle;
int middle;
int middle;
int middle;
char *first[];
int *first[];
int *first[2];
int *first[3];
// CHECK:      redeclaration-previous-positions.c:9:6: error: symbol 'last' redeclared with different type (different type sizes):
// CHECK-NEXT: redeclaration-previous-positions.c:9:6:    long [addressable] [toplevel] last
// CHECK-NEXT: redeclaration-previous-positions.c:8:5: note: previously declared as:
// CHECK-NEXT: redeclaration-previous-positions.c:8:5:    int [addressable] [toplevel] last
// CHECK-NEXT: redeclaration-previous-positions.c:12:6: error: symbol 'middle' redeclared with different type (different type sizes):
// CHECK-NEXT: redeclaration-previous-positions.c:12:6:    long [addressable] [toplevel] middle
// CHECK-NEXT: redeclaration-previous-positions.c:11:5: note: previously declared as:
// CHECK-NEXT: redeclaration-previous-positions.c:11:5:    int [addressable] [toplevel] middle
// CHECK-NEXT: redeclaration-previous-positions.c:13:5: error: symbol 'middle' redeclared with different type (different type sizes):
// CHECK-NEXT: redeclaration-previous-positions.c:13:5:    int [addressable] [toplevel] middle
// CHECK-NEXT: redeclaration-previous-positions.c:12:6: note: previously declared as:
// CHECK-NEXT: redeclaration-previous-positions.c:12:6:    long [addressable] [toplevel] middle
// CHECK-NEXT: redeclaration-previous-positions.c:14:5: error: symbol 'middle' redeclared with different type (different type sizes):
// CHECK-NEXT: redeclaration-previous-positions.c:14:5:    int [addressable] [toplevel] middle
// CHECK-NEXT: redeclaration-previous-positions.c:12:6: note: previously declared as:
// CHECK-NEXT: redeclaration-previous-positions.c:12:6:    long [addressable] [toplevel] middle
// CHECK-NEXT: redeclaration-previous-positions.c:15:5: error: symbol 'middle' redeclared with different type (different type sizes):
// CHECK-NEXT: redeclaration-previous-positions.c:15:5:    int [addressable] [toplevel] middle
// CHECK-NEXT: redeclaration-previous-positions.c:12:6: note: previously declared as:
// CHECK-NEXT: redeclaration-previous-positions.c:12:6:    long [addressable] [toplevel] middle
// CHECK-NEXT: redeclaration-previous-positions.c:17:5: error: symbol 'first' redeclared with different type (different type sizes):
// CHECK-NEXT: redeclaration-previous-positions.c:17:5:    int *[addressable] [toplevel] first[0]
// CHECK-NEXT: redeclaration-previous-positions.c:16:6: note: previously declared as:
// CHECK-NEXT: redeclaration-previous-positions.c:16:6:    char *[addressable] [toplevel] first[0]
// CHECK-NEXT: redeclaration-previous-positions.c:18:5: error: symbol 'first' redeclared with different type (different type sizes):
// CHECK-NEXT: redeclaration-previous-positions.c:18:5:    int *[addressable] [toplevel] first[2]
// CHECK-NEXT: redeclaration-previous-positions.c:16:6: note: previously declared as:
// CHECK-NEXT: redeclaration-previous-positions.c:16:6:    char *[addressable] [toplevel] first[0]
// CHECK-NEXT: redeclaration-previous-positions.c:19:5: error: symbol 'first' redeclared with different type (different type sizes):
// CHECK-NEXT: redeclaration-previous-positions.c:19:5:    int *[addressable] [toplevel] first[3]
// CHECK-NEXT: redeclaration-previous-positions.c:16:6: note: previously declared as:
// CHECK-NEXT: redeclaration-previous-positions.c:16:6:    char *[addressable] [toplevel] first[0]
