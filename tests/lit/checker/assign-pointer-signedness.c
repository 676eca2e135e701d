// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --check-prefix=PLAIN --allow-empty %s
// RUN: %type-listing -nostdinc -Wtypesign %s 2>&1 | FileCheck --check-prefix=SIGN %s
// Pointers to integers of one size meet unless -Wtypesign; the char kinds
// always do.
int *ip;
unsigned char *ucp;
unsigned int *u = ip;
char *c = ucp;
// PLAIN-NOT: warning
// SIGN: assign-pointer-signedness.c:7:19: warning: incorrect type in initializer (different signedness)
// SIGN-NOT: warning
