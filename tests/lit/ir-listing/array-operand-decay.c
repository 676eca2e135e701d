// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fno-optim %s | FileCheck --match-full-lines --check-prefix=RAW %s
// An array designator stands for the address of its first element wherever
// it decays: under unary *, ->, (*x).m and &*, in arithmetic, comparisons
// and conditionals, as a call argument and in an initializer. The array
// itself is never loaded and used as an address; before optimization an
// initialized local array of structs is stored and read at its own address.

struct T { int c; int arr[3]; };
int a[2] = { 7, 8 };
struct T s[2];
int m[2][3];
static int sa[4];
extern struct T make(void);
extern int use(int *);

int star_global(void)
{
	return *a;
}
// CHECK-LABEL: star_global:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r1 <- 0[a]
// CHECK-NEXT: ret.32      %r1

int arrow_global(void)
{
	return s->c + (*s).c;
}
// CHECK-LABEL: arrow_global:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r3 <- 0[s]
// CHECK-NEXT: add.32      %r5 <- %r3, %r3
// CHECK-NEXT: ret.32      %r5

int arrow_local(void)
{
	struct T t[1] = { { 7 } };
	return t->c;
}
// RAW-LABEL: arrow_local:
// RAW-NEXT: .L4:
// RAW-NEXT: <entry-point>
// RAW-NEXT: store.128   $0 -> 0[t]
// RAW-NEXT: store.32    $7 -> 0[t]
// RAW-NEXT: load.32     %r7 <- 0[t]
// RAW-NEXT: ret.32      %r7
// CHECK-LABEL: arrow_local:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $7

int *address_of_star(void)
{
	return &*sa;
}
// CHECK-LABEL: address_of_star:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ptrcast.64  %r10 <- (64) sa
// CHECK-NEXT: ret.64      %r10

int member_arrays(struct T *p, struct T v)
{
	return *p->arr + *v.arr;
}
// CHECK-LABEL: member_arrays:
// CHECK-NEXT: .L8:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.128   %arg2 -> 0[v]
// CHECK-NEXT: load.32     %r13 <- 4[%arg1]
// CHECK-NEXT: load.32     %r14 <- 4[v]
// CHECK-NEXT: add.32      %r15 <- %r13, %r14
// CHECK-NEXT: ret.32      %r15

int member_array_of_value(void)
{
	return *make().arr;
}
// CHECK-LABEL: member_array_of_value:
// CHECK-NEXT: .L10:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: call.128    %r17 <- make
// CHECK-NEXT: store.128   %r17 -> 0[<anon symbol:(nil)>]
// CHECK-NEXT: load.32     %r20 <- 4[<anon symbol:(nil)>]
// CHECK-NEXT: ret.32      %r20

int multi_dimensional(void)
{
	return *m[1] + **m;
}
// CHECK-LABEL: multi_dimensional:
// CHECK-NEXT: .L12:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r22 <- 12[m]
// CHECK-NEXT: load.32     %r23 <- 0[m]
// CHECK-NEXT: add.32      %r24 <- %r22, %r23
// CHECK-NEXT: ret.32      %r24

int string_literal(void)
{
	return *"ab";
}
// CHECK-LABEL: string_literal:
// CHECK-NEXT: .L14:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.8      %r26 <- 0["ab"]
// CHECK-NEXT: sext.32     %r27 <- (8) %r26
// CHECK-NEXT: ret.32      %r27

int compound_literal(int i)
{
	return *(int[]){ i, 5 };
}
// CHECK-LABEL: compound_literal:
// CHECK-NEXT: .L16:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      %arg1

int arithmetic_and_comparison(int *p)
{
	return *(sa + 1) + (p == sa) + *(p < sa ? sa : p);
}
// CHECK-LABEL: arithmetic_and_comparison:
// CHECK-NEXT: .L18:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r32 <- 4[sa]
// CHECK-NEXT: seteq.32    %r35 <- %arg1, sa
// CHECK-NEXT: add.32      %r36 <- %r32, %r35
// CHECK-NEXT: ptrcast.64  %r39 <- (64) %arg1
// CHECK-NEXT: setae.32    %r42 <- %arg1, sa
// CHECK-NEXT: select.64   %r43 <- %r42, %r39, sa
// CHECK-NEXT: load.32     %r44 <- 0[%r43]
// CHECK-NEXT: add.32      %r45 <- %r36, %r44
// CHECK-NEXT: ret.32      %r45

int call_argument(void)
{
	return use(sa);
}
// CHECK-LABEL: call_argument:
// CHECK-NEXT: .L20:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ptrcast.64  %r48 <- (64) sa
// CHECK-NEXT: call.32     %r49 <- use, %r48
// CHECK-NEXT: ret.32      %r49

int initializer(void)
{
	int *p = sa + 2;
	return *p;
}
// CHECK-LABEL: initializer:
// CHECK-NEXT: .L22:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: add.64      %r52 <- sa, $8
// CHECK-NEXT: ptrcast.64  %r53 <- (64) %r52
// CHECK-NEXT: load.32     %r55 <- 0[%r53]
// CHECK-NEXT: ret.32      %r55
