// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=mem2reg %s | FileCheck --match-full-lines %s
// The listing right after SSA construction: a local variable that fits a
// register and whose address is never taken loses its loads and stores to
// phis placed where its values meet; the others keep them, the variables
// whose address is taken losing only the stores nothing can read.

void use(int *);

// One phi where the two values meet, fed 1 and 2; no load or store of x
// is left.
int phi_join(int c) { int x = 1; if (c) x = 2; return x; }
// CHECK-LABEL: phi_join:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: setne.1     %r2 <- %arg1, $0
// CHECK-NEXT: phisrc.32   %phi2(x) <- $1
// CHECK-NEXT: cbr         %r2, .L1, .L2
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: phisrc.32   %phi3(x) <- $2
// CHECK-NEXT: br          .L2
// CHECK-EMPTY:
// CHECK-NEXT: .L2:
// CHECK-NEXT: phi.32      %r5(x) <- %phi2(x), %phi3(x)
// CHECK-NEXT: ret.32      %r5(x)

// In a loop: phis in the loop header for both variables.
int loop(int n) { int i, s = 0; for (i = 0; i < n; i++) s += i; return s; }
// CHECK-LABEL: loop:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: phisrc.32   %phi5(s) <- $0
// CHECK-NEXT: phisrc.32   %phi7(i) <- $0
// CHECK-NEXT: br          .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: phi.32      %r16(s) <- %phi5(s), %phi6(s)
// CHECK-NEXT: phi.32      %r17(i) <- %phi7(i), %phi8(i)
// CHECK-NEXT: setlt.32    %r8 <- %r17(i), %arg1
// CHECK-NEXT: cbr         %r8, .L5, .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: add.32      %r11 <- %r16(s), %r17(i)
// CHECK-NEXT: add.32      %r13 <- %r17(i), $1
// CHECK-NEXT: phisrc.32   %phi6(s) <- %r11
// CHECK-NEXT: phisrc.32   %phi8(i) <- %r13
// CHECK-NEXT: br          .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: ret.32      %r16(s)

// The address is taken: x stays in memory. The store after the call is
// read by nobody and goes; the one before it stays.
int address_taken(int c) { int x = 1; use(&x); x = 2; return c; }
// CHECK-LABEL: address_taken:
// CHECK-NEXT: .L10:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    $1 -> 0[x]
// CHECK-NEXT: symaddr.64  %r18 <- x
// CHECK-NEXT: ptrcast.64  %r19 <- (64) %r18
// CHECK-NEXT: call        use, %r19
// CHECK-NEXT: ret.32      %arg1

// Read before any assignment on one way in: that way feeds UNDEF.
int undefined_path(int c) { int x; if (c) x = 2; return x; }
// CHECK-LABEL: undefined_path:
// CHECK-NEXT: .L12:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: setne.1     %r23 <- %arg1, $0
// CHECK-NEXT: phisrc.32   %phi11(x) <- UNDEF
// CHECK-NEXT: cbr         %r23, .L13, .L14
// CHECK-EMPTY:
// CHECK-NEXT: .L13:
// CHECK-NEXT: phisrc.32   %phi12(x) <- $2
// CHECK-NEXT: br          .L14
// CHECK-EMPTY:
// CHECK-NEXT: .L14:
// CHECK-NEXT: phi.32      %r26(x) <- %phi11(x), %phi12(x)
// CHECK-NEXT: ret.32      %r26(x)

// A struct of one scalar member is promoted; one of two members is not.
struct one { int a; };
struct two { int a, b; };
int struct_one(int c) { struct one v; v.a = 1; if (c) v.a = 2; return v.a; }
// CHECK-LABEL: struct_one:
// CHECK-NEXT: .L16:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: setne.1     %r28 <- %arg1, $0
// CHECK-NEXT: phisrc.32   %phi14(v) <- $1
// CHECK-NEXT: cbr         %r28, .L17, .L18
// CHECK-EMPTY:
// CHECK-NEXT: .L17:
// CHECK-NEXT: phisrc.32   %phi15(v) <- $2
// CHECK-NEXT: br          .L18
// CHECK-EMPTY:
// CHECK-NEXT: .L18:
// CHECK-NEXT: phi.32      %r31(v) <- %phi14(v), %phi15(v)
// CHECK-NEXT: ret.32      %r31(v)
int struct_two(int c) { struct two v; v.a = 1; if (c) v.a = 2; return v.a; }
// CHECK-LABEL: struct_two:
// CHECK-NEXT: .L20:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    $1 -> 0[v]
// CHECK-NEXT: setne.1     %r33 <- %arg1, $0
// CHECK-NEXT: cbr         %r33, .L21, .L22
// CHECK-EMPTY:
// CHECK-NEXT: .L21:
// CHECK-NEXT: store.32    $2 -> 0[v]
// CHECK-NEXT: br          .L22
// CHECK-EMPTY:
// CHECK-NEXT: .L22:
// CHECK-NEXT: load.32     %r34 <- 0[v]
// CHECK-NEXT: ret.32      %r34

// A run of bit-fields counts as one member: promoted, the fields read and
// written by masks and shifts of the whole.
struct bits { unsigned a:3, b:5; };
int struct_bits(int c) { struct bits v = { 1, 2 }; if (c) v.b = 3; return v.b; }
// CHECK-LABEL: struct_bits:
// CHECK-NEXT: .L24:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: zext.32     %r37 <- (3) $1
// CHECK-NEXT: and.32      %r38 <- $0, $0xfffffff8
// CHECK-NEXT: or.32       %r39 <- %r38, %r37
// CHECK-NEXT: zext.32     %r41 <- (5) $2
// CHECK-NEXT: shl.32      %r42 <- %r41, $3
// CHECK-NEXT: and.32      %r43 <- %r39, $0xffffff07
// CHECK-NEXT: or.32       %r44 <- %r43, %r42
// CHECK-NEXT: setne.1     %r46 <- %arg1, $0
// CHECK-NEXT: phisrc.32   %phi20(v) <- %r44
// CHECK-NEXT: cbr         %r46, .L25, .L26
// CHECK-EMPTY:
// CHECK-NEXT: .L25:
// CHECK-NEXT: zext.32     %r48 <- (5) $3
// CHECK-NEXT: shl.32      %r49 <- %r48, $3
// CHECK-NEXT: and.32      %r50 <- %r44, $0xffffff07
// CHECK-NEXT: or.32       %r51 <- %r50, %r49
// CHECK-NEXT: phisrc.32   %phi21(v) <- %r51
// CHECK-NEXT: br          .L26
// CHECK-EMPTY:
// CHECK-NEXT: .L26:
// CHECK-NEXT: phi.32      %r57(v) <- %phi20(v), %phi21(v)
// CHECK-NEXT: lsr.32      %r53 <- %r57(v), $3
// CHECK-NEXT: trunc.5     %r54 <- (32) %r53
// CHECK-NEXT: zext.32     %r55 <- (5) %r54
// CHECK-NEXT: ret.32      %r55

// A packed struct is not promoted.
struct __attribute__((packed)) packed { int a; };
int struct_packed(int c) { struct packed v; v.a = 1; if (c) v.a = 2; return v.a; }
// CHECK-LABEL: struct_packed:
// CHECK-NEXT: .L28:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    $1 -> 0[v]
// CHECK-NEXT: setne.1     %r59 <- %arg1, $0
// CHECK-NEXT: cbr         %r59, .L29, .L30
// CHECK-EMPTY:
// CHECK-NEXT: .L29:
// CHECK-NEXT: store.32    $2 -> 0[v]
// CHECK-NEXT: br          .L30
// CHECK-EMPTY:
// CHECK-NEXT: .L30:
// CHECK-NEXT: load.32     %r60 <- 0[v]
// CHECK-NEXT: ret.32      %r60

// A union of integers of one size is promoted; one with a float member is
// not.
union same { int i; unsigned u; };
union mixed { int i; float f; };
int union_same(int c) { union same v; v.i = 1; if (c) v.u = 2; return v.i; }
// CHECK-LABEL: union_same:
// CHECK-NEXT: .L32:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: setne.1     %r63 <- %arg1, $0
// CHECK-NEXT: phisrc.32   %phi26(v) <- $1
// CHECK-NEXT: cbr         %r63, .L33, .L34
// CHECK-EMPTY:
// CHECK-NEXT: .L33:
// CHECK-NEXT: phisrc.32   %phi27(v) <- $2
// CHECK-NEXT: br          .L34
// CHECK-EMPTY:
// CHECK-NEXT: .L34:
// CHECK-NEXT: phi.32      %r66(v) <- %phi26(v), %phi27(v)
// CHECK-NEXT: ret.32      %r66(v)
int union_mixed(int c) { union mixed v; v.i = 1; if (c) v.i = 2; return v.i; }
// CHECK-LABEL: union_mixed:
// CHECK-NEXT: .L36:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    $1 -> 0[v]
// CHECK-NEXT: setne.1     %r68 <- %arg1, $0
// CHECK-NEXT: cbr         %r68, .L37, .L38
// CHECK-EMPTY:
// CHECK-NEXT: .L37:
// CHECK-NEXT: store.32    $2 -> 0[v]
// CHECK-NEXT: br          .L38
// CHECK-EMPTY:
// CHECK-NEXT: .L38:
// CHECK-NEXT: load.32     %r69 <- 0[v]
// CHECK-NEXT: ret.32      %r69

// Volatile and static locals are never promoted.
int volatile_local(int c) { volatile int x = 1; if (c) x = 2; return x; }
// CHECK-LABEL: volatile_local:
// CHECK-NEXT: .L40:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    $1 -> 0[x]
// CHECK-NEXT: setne.1     %r72 <- %arg1, $0
// CHECK-NEXT: cbr         %r72, .L41, .L42
// CHECK-EMPTY:
// CHECK-NEXT: .L41:
// CHECK-NEXT: store.32    $2 -> 0[x]
// CHECK-NEXT: br          .L42
// CHECK-EMPTY:
// CHECK-NEXT: .L42:
// CHECK-NEXT: load.32     %r73 <- 0[x]
// CHECK-NEXT: ret.32      %r73
int static_local(int c) { static int x = 1; if (c) x = 2; return x; }
// CHECK-LABEL: static_local:
// CHECK-NEXT: .L44:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: setne.1     %r76 <- %arg1, $0
// CHECK-NEXT: cbr         %r76, .L45, .L46
// CHECK-EMPTY:
// CHECK-NEXT: .L45:
// CHECK-NEXT: store.32    $2 -> 0[x]
// CHECK-NEXT: br          .L46
// CHECK-EMPTY:
// CHECK-NEXT: .L46:
// CHECK-NEXT: load.32     %r77 <- 0[x]
// CHECK-NEXT: ret.32      %r77

// Read and written both as the whole (32 bits, by its alignment) and as
// its one char: a phi stands for the whole variable only, so the variable
// stays in memory rather than giving the copy to w a value with no
// definition.
struct wide { char c; } __attribute__((aligned(4)));
struct wide w;
int part_and_whole(int k) { struct wide v = { 1 }; if (k) v.c = 2; w = v; return v.c; }
// CHECK-LABEL: part_and_whole:
// CHECK-NEXT: .L48:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    $0 -> 0[v]
// CHECK-NEXT: store.8     $1 -> 0[v]
// CHECK-NEXT: setne.1     %r80 <- %arg1, $0
// CHECK-NEXT: cbr         %r80, .L49, .L50
// CHECK-EMPTY:
// CHECK-NEXT: .L49:
// CHECK-NEXT: store.8     $2 -> 0[v]
// CHECK-NEXT: br          .L50
// CHECK-EMPTY:
// CHECK-NEXT: .L50:
// CHECK-NEXT: load.32     %r81 <- 0[v]
// CHECK-NEXT: store.32    %r81 -> 0[w]
// CHECK-NEXT: load.8      %r82 <- 0[v]
// CHECK-NEXT: sext.32     %r83 <- (8) %r82
// CHECK-NEXT: ret.32      %r83
