// RUN: cd %S/../../.. && sh -c '%type-listing examples/checked.c 2>&1 >/dev/null; echo "exit status $?"' | FileCheck --match-full-lines --check-prefix=TYPES %s
// RUN: cd %S/../../.. && sh -c '%ir-listing examples/checked.c 2>&1 >/dev/null; echo "exit status $?"' | FileCheck --match-full-lines --check-prefix=IR %s
// RUN: cd %S/../../.. && %ir-listing examples/checked.c 2>/dev/null | FileCheck --match-full-lines --check-prefix=LISTING %s
// The findings on the example that scripts/run-example checks and the
// README shows: the checks of type-listing, repeated by ir-listing, which
// adds the dereference of the user pointer that it finds as it folds; both
// exit 0 after warnings. Then ir-listing's listing of dev_add, whose early
// return leaves the lock's context at 1 without a word.

// TYPES:      examples/checked.c:37:18: warning: Using plain integer as NULL pointer
// TYPES-NEXT: examples/checked.c:39:18: warning: restricted le32 degrades to integer
// TYPES-NEXT: examples/checked.c:44:25: warning: cast removes address space '<asn:1>' of expression
// TYPES-NEXT: examples/checked.c:46:31: warning: incorrect type in argument 1 (different address spaces)
// TYPES-NEXT: examples/checked.c:46:31:    expected int const *from
// TYPES-NEXT: examples/checked.c:46:31:    got int const [noderef] <asn:1> *arg
// TYPES-NEXT: exit status 0

// IR:      examples/checked.c:37:18: warning: Using plain integer as NULL pointer
// IR-NEXT: examples/checked.c:39:18: warning: restricted le32 degrades to integer
// IR-NEXT: examples/checked.c:44:25: warning: cast removes address space '<asn:1>' of expression
// IR-NEXT: examples/checked.c:46:31: warning: incorrect type in argument 1 (different address spaces)
// IR-NEXT: examples/checked.c:46:31:    expected int const *from
// IR-NEXT: examples/checked.c:46:31:    got int const [noderef] <asn:1> *arg
// IR-NEXT: examples/checked.c:46:17: warning: dereference of noderef expression
// IR-NEXT: exit status 0

// LISTING-LABEL: dev_add:
// LISTING-NEXT: .L6:
// LISTING-NEXT: 	<entry-point>
// LISTING-NEXT: 	call.64     %r23 <- copy_from_user, n, %arg2, $4
// LISTING-NEXT: 	cbr         %r23, .L7, .L8
// LISTING-EMPTY:
// LISTING-NEXT: .L7:
// LISTING-NEXT: 	phisrc.32   %phi4(return) <- $0xffffffff
// LISTING-NEXT: 	br          .L9
// LISTING-EMPTY:
// LISTING-NEXT: .L8:
// LISTING-NEXT: 	ptrcast.64  %r27 <- (64) %arg1
// LISTING-NEXT: 	call        dev_lock, %r27
// LISTING-NEXT: 	context     1
// LISTING-NEXT: 	load.32     %r28 <- 0[n]
// LISTING-NEXT: 	setlt.32    %r29 <- %r28, $0
// LISTING-NEXT: 	cbr         %r29, .L10, .L11
// LISTING-EMPTY:
// LISTING-NEXT: .L10:
// LISTING-NEXT: 	phisrc.32   %phi5(return) <- $0xffffffff
// LISTING-NEXT: 	br          .L9
// LISTING-EMPTY:
// LISTING-NEXT: .L11:
// LISTING-NEXT: 	load.32     %r32 <- 4[%arg1]
// LISTING-NEXT: 	add.32      %r33 <- %r28, %r32
// LISTING-NEXT: 	store.32    %r33 -> 4[%arg1]
// LISTING-NEXT: 	call        dev_unlock, %r27
// LISTING-NEXT: 	context     -1
// LISTING-NEXT: 	phisrc.32   %phi6(return) <- $0
// LISTING-NEXT: 	br          .L9
// LISTING-EMPTY:
// LISTING-NEXT: .L9:
// LISTING-NEXT: 	phi.32      %r25 <- %phi4(return), %phi5(return), %phi6(return)
// LISTING-NEXT: 	ret.32      %r25
