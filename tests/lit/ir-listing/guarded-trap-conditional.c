// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fno-optim %s | FileCheck --match-full-lines --check-prefix=NOOPT %s
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines --check-prefix=OPT %s
// A conditional or a logical operator whose cheap operands are evaluated
// unconditionally keeps its branch when an operand may trap: an integer
// division or remainder by anything but a constant other than 0 (and -1
// when signed), a load that may fault, a call of a pure function. Those
// that cannot trap still become selects.

int g[2];
extern int tail[];
int pure_get(const int *p) __attribute__((pure));

// The division by b runs only when b is not 0, with and without the
// optimizer.
int divide_unless_zero(int a, int b) { return b == 0 ? a : a / b; }
// NOOPT-LABEL: divide_unless_zero:
// NOOPT-NEXT: .L0:
// NOOPT-NEXT: <entry-point>
// NOOPT-NEXT: seteq.32    %r2 <- %arg2, $0
// NOOPT-NEXT: cbr         %r2, .L2, .L3
// NOOPT-EMPTY:
// NOOPT-NEXT: .L2:
// NOOPT-NEXT: phisrc.32   %phi1 <- %arg1
// NOOPT-NEXT: br          .L4
// NOOPT-EMPTY:
// NOOPT-NEXT: .L3:
// NOOPT-NEXT: divs.32     %r6 <- %arg1, %arg2
// NOOPT-NEXT: phisrc.32   %phi2 <- %r6
// NOOPT-NEXT: br          .L4
// NOOPT-EMPTY:
// NOOPT-NEXT: .L4:
// NOOPT-NEXT: phi.32      %r7 <- %phi1, %phi2
// NOOPT-NEXT: ret.32      %r7
// OPT-LABEL: divide_unless_zero:
// OPT-NEXT: .L0:
// OPT-NEXT: <entry-point>
// OPT-NEXT: cbr         %arg2, .L3, .L2
// OPT-EMPTY:
// OPT-NEXT: .L2:
// OPT-NEXT: phisrc.32   %phi1 <- %arg1
// OPT-NEXT: br          .L4
// OPT-EMPTY:
// OPT-NEXT: .L3:
// OPT-NEXT: divs.32     %r6 <- %arg1, %arg2
// OPT-NEXT: phisrc.32   %phi2 <- %r6
// OPT-NEXT: br          .L4
// OPT-EMPTY:
// OPT-NEXT: .L4:
// OPT-NEXT: phi.32      %r7 <- %phi1, %phi2
// OPT-NEXT: ret.32      %r7

unsigned remainder_if_nonzero(unsigned a, unsigned b) { return b ? a % b : 0; }
// NOOPT-LABEL: remainder_if_nonzero:
// NOOPT-NEXT: .L5:
// NOOPT-NEXT: <entry-point>
// NOOPT-NEXT: setne.1     %r10 <- %arg2, $0
// NOOPT-NEXT: cbr         %r10, .L7, .L8
// NOOPT-EMPTY:
// NOOPT-NEXT: .L7:
// NOOPT-NEXT: modu.32     %r13 <- %arg1, %arg2
// NOOPT-NEXT: phisrc.32   %phi4 <- %r13
// NOOPT-NEXT: br          .L9
// NOOPT-EMPTY:
// NOOPT-NEXT: .L8:
// NOOPT-NEXT: phisrc.32   %phi5 <- $0
// NOOPT-NEXT: br          .L9
// NOOPT-EMPTY:
// NOOPT-NEXT: .L9:
// NOOPT-NEXT: phi.32      %r14 <- %phi4, %phi5
// NOOPT-NEXT: ret.32      %r14
// OPT-LABEL: remainder_if_nonzero:
// OPT-NEXT: .L5:
// OPT-NEXT: <entry-point>
// OPT-NEXT: cbr         %arg2, .L7, .L8
// OPT-EMPTY:
// OPT-NEXT: .L7:
// OPT-NEXT: modu.32     %r13 <- %arg1, %arg2
// OPT-NEXT: phisrc.32   %phi4 <- %r13
// OPT-NEXT: br          .L9
// OPT-EMPTY:
// OPT-NEXT: .L8:
// OPT-NEXT: phisrc.32   %phi5 <- $0
// OPT-NEXT: br          .L9
// OPT-EMPTY:
// OPT-NEXT: .L9:
// OPT-NEXT: phi.32      %r14 <- %phi4, %phi5
// OPT-NEXT: ret.32      %r14

// The right side of && stays behind the short circuit.
int quotient_above_one(int a, int b) { return b != 0 && a / b > 1; }
// NOOPT-LABEL: quotient_above_one:
// NOOPT-NEXT: .L10:
// NOOPT-NEXT: <entry-point>
// NOOPT-NEXT: setne.32    %r18 <- %arg2, $0
// NOOPT-NEXT: phisrc.32   %phi7 <- $0
// NOOPT-NEXT: cbr         %r18, .L12, .L13
// NOOPT-EMPTY:
// NOOPT-NEXT: .L12:
// NOOPT-NEXT: divs.32     %r21 <- %arg1, %arg2
// NOOPT-NEXT: setgt.32    %r22 <- %r21, $1
// NOOPT-NEXT: setne.1     %r23 <- %r22, $0
// NOOPT-NEXT: zext.32     %r24 <- (1) %r23
// NOOPT-NEXT: phisrc.32   %phi8 <- %r24
// NOOPT-NEXT: br          .L13
// NOOPT-EMPTY:
// NOOPT-NEXT: .L13:
// NOOPT-NEXT: phi.32      %r16 <- %phi7, %phi8
// NOOPT-NEXT: ret.32      %r16
// OPT-LABEL: quotient_above_one:
// OPT-NEXT: .L10:
// OPT-NEXT: <entry-point>
// OPT-NEXT: phisrc.32   %phi7 <- $0
// OPT-NEXT: cbr         %arg2, .L12, .L13
// OPT-EMPTY:
// OPT-NEXT: .L12:
// OPT-NEXT: divs.32     %r21 <- %arg1, %arg2
// OPT-NEXT: setgt.32    %r24 <- %r21, $1
// OPT-NEXT: phisrc.32   %phi8 <- %r24
// OPT-NEXT: br          .L13
// OPT-EMPTY:
// OPT-NEXT: .L13:
// OPT-NEXT: phi.32      %r16 <- %phi7, %phi8
// OPT-NEXT: ret.32      %r16

// The minimum divided by -1 traps: the division by -1 stays in its branch,
// where the optimizer turns it into a negation.
int negate_by_division(int c, int a) { return c ? a / -1 : a; }
// NOOPT-LABEL: negate_by_division:
// NOOPT-NEXT: .L14:
// NOOPT-NEXT: <entry-point>
// NOOPT-NEXT: setne.1     %r27 <- %arg1, $0
// NOOPT-NEXT: cbr         %r27, .L16, .L17
// NOOPT-EMPTY:
// NOOPT-NEXT: .L16:
// NOOPT-NEXT: divs.32     %r29 <- %arg2, $0xffffffff
// NOOPT-NEXT: phisrc.32   %phi10 <- %r29
// NOOPT-NEXT: br          .L18
// NOOPT-EMPTY:
// NOOPT-NEXT: .L17:
// NOOPT-NEXT: phisrc.32   %phi11 <- %arg2
// NOOPT-NEXT: br          .L18
// NOOPT-EMPTY:
// NOOPT-NEXT: .L18:
// NOOPT-NEXT: phi.32      %r31 <- %phi10, %phi11
// NOOPT-NEXT: ret.32      %r31
// OPT-LABEL: negate_by_division:
// OPT-NEXT: .L14:
// OPT-NEXT: <entry-point>
// OPT-NEXT: cbr         %arg1, .L16, .L17
// OPT-EMPTY:
// OPT-NEXT: .L16:
// OPT-NEXT: neg.32      %r29 <- %arg2
// OPT-NEXT: phisrc.32   %phi10 <- %r29
// OPT-NEXT: br          .L18
// OPT-EMPTY:
// OPT-NEXT: .L17:
// OPT-NEXT: phisrc.32   %phi11 <- %arg2
// OPT-NEXT: br          .L18
// OPT-EMPTY:
// OPT-NEXT: .L18:
// OPT-NEXT: phi.32      %r31 <- %phi10, %phi11
// OPT-NEXT: ret.32      %r31

int load_if_not_null(int *p) { return p ? *p : 0; }
// NOOPT-LABEL: load_if_not_null:
// NOOPT-NEXT: .L19:
// NOOPT-NEXT: <entry-point>
// NOOPT-NEXT: setne.1     %r34 <- %arg1, $0
// NOOPT-NEXT: cbr         %r34, .L21, .L22
// NOOPT-EMPTY:
// NOOPT-NEXT: .L21:
// NOOPT-NEXT: load.32     %r36 <- 0[%arg1]
// NOOPT-NEXT: phisrc.32   %phi13 <- %r36
// NOOPT-NEXT: br          .L23
// NOOPT-EMPTY:
// NOOPT-NEXT: .L22:
// NOOPT-NEXT: phisrc.32   %phi14 <- $0
// NOOPT-NEXT: br          .L23
// NOOPT-EMPTY:
// NOOPT-NEXT: .L23:
// NOOPT-NEXT: phi.32      %r37 <- %phi13, %phi14
// NOOPT-NEXT: ret.32      %r37

// A constant index outside the array, or into an array of unknown size,
// may reach memory that is not there.
int element_past_end(int c) { return c ? g[2] : 0; }
// NOOPT-LABEL: element_past_end:
// NOOPT-NEXT: .L24:
// NOOPT-NEXT: <entry-point>
// NOOPT-NEXT: setne.1     %r40 <- %arg1, $0
// NOOPT-NEXT: cbr         %r40, .L26, .L27
// NOOPT-EMPTY:
// NOOPT-NEXT: .L26:
// NOOPT-NEXT: load.32     %r41 <- 8[g]
// NOOPT-NEXT: phisrc.32   %phi16 <- %r41
// NOOPT-NEXT: br          .L28
// NOOPT-EMPTY:
// NOOPT-NEXT: .L27:
// NOOPT-NEXT: phisrc.32   %phi17 <- $0
// NOOPT-NEXT: br          .L28
// NOOPT-EMPTY:
// NOOPT-NEXT: .L28:
// NOOPT-NEXT: phi.32      %r42 <- %phi16, %phi17
// NOOPT-NEXT: ret.32      %r42
int element_of_unknown_size(int c) { return c ? tail[1] : 0; }
// NOOPT-LABEL: element_of_unknown_size:
// NOOPT-NEXT: .L29:
// NOOPT-NEXT: <entry-point>
// NOOPT-NEXT: setne.1     %r45 <- %arg1, $0
// NOOPT-NEXT: cbr         %r45, .L31, .L32
// NOOPT-EMPTY:
// NOOPT-NEXT: .L31:
// NOOPT-NEXT: load.32     %r46 <- 4[tail]
// NOOPT-NEXT: phisrc.32   %phi19 <- %r46
// NOOPT-NEXT: br          .L33
// NOOPT-EMPTY:
// NOOPT-NEXT: .L32:
// NOOPT-NEXT: phisrc.32   %phi20 <- $0
// NOOPT-NEXT: br          .L33
// NOOPT-EMPTY:
// NOOPT-NEXT: .L33:
// NOOPT-NEXT: phi.32      %r47 <- %phi19, %phi20
// NOOPT-NEXT: ret.32      %r47

// A pure function may read through its argument.
int pure_call_if_not_null(const int *p) { return p ? pure_get(p) : 0; }
// NOOPT-LABEL: pure_call_if_not_null:
// NOOPT-NEXT: .L34:
// NOOPT-NEXT: <entry-point>
// NOOPT-NEXT: setne.1     %r50 <- %arg1, $0
// NOOPT-NEXT: cbr         %r50, .L36, .L37
// NOOPT-EMPTY:
// NOOPT-NEXT: .L36:
// NOOPT-NEXT: ptrcast.64  %r52 <- (64) %arg1
// NOOPT-NEXT: call.32     %r53 <- pure_get, %r52
// NOOPT-NEXT: phisrc.32   %phi22 <- %r53
// NOOPT-NEXT: br          .L38
// NOOPT-EMPTY:
// NOOPT-NEXT: .L37:
// NOOPT-NEXT: phisrc.32   %phi23 <- $0
// NOOPT-NEXT: br          .L38
// NOOPT-EMPTY:
// NOOPT-NEXT: .L38:
// NOOPT-NEXT: phi.32      %r54 <- %phi22, %phi23
// NOOPT-NEXT: ret.32      %r54

// What cannot trap is still computed before a select.
int divide_by_three(int c, int a) { return c ? a / 3 : a; }
// NOOPT-LABEL: divide_by_three:
// NOOPT-NEXT: .L39:
// NOOPT-NEXT: <entry-point>
// NOOPT-NEXT: divs.32     %r57 <- %arg2, $3
// NOOPT-NEXT: select.32   %r60 <- %arg1, %r57, %arg2
// NOOPT-NEXT: ret.32      %r60
// OPT-LABEL: divide_by_three:
// OPT-NEXT: .L39:
// OPT-NEXT: <entry-point>
// OPT-NEXT: divs.32     %r57 <- %arg2, $3
// OPT-NEXT: select.32   %r60 <- %arg1, %r57, %arg2
// OPT-NEXT: ret.32      %r60
unsigned divide_by_all_ones(int c, unsigned a) { return c ? a / -1u : a; }
// NOOPT-LABEL: divide_by_all_ones:
// NOOPT-NEXT: .L41:
// NOOPT-NEXT: <entry-point>
// NOOPT-NEXT: divu.32     %r63 <- %arg2, $0xffffffff
// NOOPT-NEXT: select.32   %r66 <- %arg1, %r63, %arg2
// NOOPT-NEXT: ret.32      %r66
double divide_doubles(int c, double a, double b) { return c ? a / b : a; }
// NOOPT-LABEL: divide_doubles:
// NOOPT-NEXT: .L43:
// NOOPT-NEXT: <entry-point>
// NOOPT-NEXT: fdiv.64     %r70 <- %arg2, %arg3
// NOOPT-NEXT: select.64   %r73 <- %arg1, %r70, %arg2
// NOOPT-NEXT: ret.64      %r73
int element_inside(int c) { return c ? g[1] : 0; }
// NOOPT-LABEL: element_inside:
// NOOPT-NEXT: .L45:
// NOOPT-NEXT: <entry-point>
// NOOPT-NEXT: load.32     %r75 <- 4[g]
// NOOPT-NEXT: select.32   %r77 <- %arg1, %r75, $0
// NOOPT-NEXT: ret.32      %r77
int sum_or_difference(int c, int a, int b) { return c ? a + b : a - b; }
// NOOPT-LABEL: sum_or_difference:
// NOOPT-NEXT: .L47:
// NOOPT-NEXT: <entry-point>
// NOOPT-NEXT: add.32      %r81 <- %arg2, %arg3
// NOOPT-NEXT: sub.32      %r84 <- %arg2, %arg3
// NOOPT-NEXT: select.32   %r86 <- %arg1, %r81, %r84
// NOOPT-NEXT: ret.32      %r86
// OPT-LABEL: sum_or_difference:
// OPT-NEXT: .L47:
// OPT-NEXT: <entry-point>
// OPT-NEXT: add.32      %r81 <- %arg2, %arg3
// OPT-NEXT: sub.32      %r84 <- %arg2, %arg3
// OPT-NEXT: select.32   %r86 <- %arg1, %r81, %r84
// OPT-NEXT: ret.32      %r86
