// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Function declarations are extern, so only static ones are listed;
// pointers to functions are objects.

int a(int, char);
static int b(void);
static void (*c(int, void (*)(int)))(int);
int (*d)(void);
static int e(int x, ...);
int (*f[2])(void);

// CHECK:      int static [signed] [toplevel] b( ... );
// CHECK-NEXT: void ( *static [toplevel] c( ... ) )( ... );
// CHECK-NEXT: int ( *[addressable] [toplevel] d )( ... );
// CHECK-NEXT: int static [signed] [toplevel] e( ... );
// CHECK-NEXT: int ( *[addressable] [toplevel] f[2] )( ... );
// CHECK-NOT: {{.}}
