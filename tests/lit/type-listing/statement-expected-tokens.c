// A statement missing one of its tokens reports the token, what it was
// expected for, and what came instead, then goes on: one case a line.
// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s --implicit-check-not=error
void f(int a)
{
	switch a;
	while a;
	do ; while a;
	for a; ) ;
	for (a = 0 a; ) ;
	for (a = 0; a; a ;
	do ; while (a) a;
	asm "";
	asm("") a;
	asm("" : a);
	asm("" : "r" a);
	asm("" : [x "r"(a));
	__context__ a;
	__context__(a ;
	__range__ a;
	__range__(a 0, 1);
	__range__(a, 0, 1;
	__range__(a, 0, 1) a;
}
// CHECK:      statement-expected-tokens.c:6:16: error: Expected ( after 'switch'
// CHECK-NEXT: statement-expected-tokens.c:6:16: error: got a
// CHECK-NEXT: statement-expected-tokens.c:7:15: error: Expected ( after 'while'
// CHECK-NEXT: statement-expected-tokens.c:7:15: error: got a
// CHECK-NEXT: statement-expected-tokens.c:8:20: error: Expected ( after 'do-while'
// CHECK-NEXT: statement-expected-tokens.c:8:20: error: got a
// CHECK-NEXT: statement-expected-tokens.c:9:13: error: Expected ( after 'for'
// CHECK-NEXT: statement-expected-tokens.c:9:13: error: got a
// CHECK-NEXT: statement-expected-tokens.c:10:20: error: Expected ; in 'for'
// CHECK-NEXT: statement-expected-tokens.c:10:20: error: got a
// CHECK-NEXT: statement-expected-tokens.c:11:26: error: Expected ) in 'for'
// CHECK-NEXT: statement-expected-tokens.c:11:26: error: got ;
// CHECK-NEXT: statement-expected-tokens.c:12:24: error: Expected ; after statement
// CHECK-NEXT: statement-expected-tokens.c:12:24: error: got a
// CHECK-NEXT: statement-expected-tokens.c:13:13: error: Expected ( after asm
// CHECK-NEXT: statement-expected-tokens.c:13:13: error: got ""
// CHECK-NEXT: statement-expected-tokens.c:14:17: error: Expected ; at end of asm-statement
// CHECK-NEXT: statement-expected-tokens.c:14:17: error: got a
// CHECK-NEXT: statement-expected-tokens.c:15:18: error: string literal expected for asm constraint
// CHECK-NEXT: statement-expected-tokens.c:15:19: error: Expected ( in asm parameter
// CHECK-NEXT: statement-expected-tokens.c:15:19: error: got )
// CHECK-NEXT: statement-expected-tokens.c:16:22: error: Expected ( in asm parameter
// CHECK-NEXT: statement-expected-tokens.c:16:22: error: got a
// A "[" that does not start a complete "[name]" is left for the constraint.
// CHECK-NEXT: statement-expected-tokens.c:17:18: error: string literal expected for asm constraint
// CHECK-NEXT: statement-expected-tokens.c:17:18: error: Expected ( in asm parameter
// CHECK-NEXT: statement-expected-tokens.c:17:18: error: got [
// CHECK-NEXT: statement-expected-tokens.c:18:21: error: Expected ( after __context__ statement
// CHECK-NEXT: statement-expected-tokens.c:18:21: error: got a
// CHECK-NEXT: statement-expected-tokens.c:19:23: error: Expected ) at end of __context__ statement
// CHECK-NEXT: statement-expected-tokens.c:19:23: error: got ;
// CHECK-NEXT: statement-expected-tokens.c:20:19: error: Expected ( after __range__ statement
// CHECK-NEXT: statement-expected-tokens.c:20:19: error: got a
// CHECK-NEXT: statement-expected-tokens.c:21:21: error: Expected , after range expression
// CHECK-NEXT: statement-expected-tokens.c:21:21: error: got 0
// CHECK-NEXT: statement-expected-tokens.c:22:26: error: Expected ) after range statement
// CHECK-NEXT: statement-expected-tokens.c:22:26: error: got ;
// CHECK-NEXT: statement-expected-tokens.c:23:28: error: Expected ; after range statement
// CHECK-NEXT: statement-expected-tokens.c:23:28: error: got a
