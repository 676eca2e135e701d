// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// A whole struct value reports each struct nested in it once, however many
// members have that type: t once for both a and b. In a chain of 40 structs
// each holding the one before twice, every struct is reported once, not
// once for each of the 2^39 paths to it.
struct t { int g; };
struct s { struct t a, b; } x, y;
void f(void) { x = y; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    8:16  f                -w-   v x                                struct s
// CHECK-NEXT:    8:18  f                -w-   m s.*                              struct s
// CHECK-NEXT:    8:18  f                -w-   m t.*                              struct t
// CHECK-NEXT:    8:20  f                -r-   v y                                struct s
// RUN: python3 -c "n = 40; print('struct a0 { int x; };'); [print('struct a%%d { struct a%%d l, r; };' %% (i, i - 1)) for i in range(1, n)]; print('struct a%%d t, u;' %% (n - 1)); print('void f(void) { t = u; }')" > %t.c
// RUN: %xref-listing -nostdinc %t.c | grep -c ' -w-   m a[0-9]*\.\* ' | FileCheck --check-prefix=COUNT %s
// COUNT:40
