// The nios2 and alpha builtins are declared on their own target only, with
// their types.
// RUN: %type-listing -nostdinc --arch=nios2 -DNIOS2 %s 2>&1 | FileCheck --match-full-lines --check-prefix=NIOS2 %s
// RUN: %type-listing -nostdinc --arch=alpha -DALPHA %s 2>&1 | FileCheck --match-full-lines --check-prefix=ALPHA %s
// RUN: not %type-listing -nostdinc --arch=alpha -DNIOS2 %s 2>&1 | FileCheck --check-prefix=NOT-NIOS2 %s
// RUN: not %type-listing -nostdinc --arch=nios2 -DALPHA %s 2>&1 | FileCheck --check-prefix=NOT-ALPHA %s
#define SAME(expr, T) _Static_assert(__builtin_types_compatible_p(__typeof__(expr), T), #expr)
#ifdef NIOS2
int control(int r)
{
	__builtin_wrctl(r, __builtin_rdctl(r));
	SAME(__builtin_wrctl(0, 0), void);
	SAME(__builtin_rdctl(0), int);
	return __builtin_custom_ini(r);
}
#endif
#ifdef ALPHA
long bytes(long a, long b)
{
	SAME(__builtin_alpha_cmpbge(a, b), long);
	return __builtin_alpha_cmpbge(a, b) + __builtin_alpha_extbl(a, b) + __builtin_alpha_extwl(a, b) +
	       __builtin_alpha_insbl(a, b) + __builtin_alpha_inslh(a, b) + __builtin_alpha_insql(a, b) +
	       __builtin_alpha_inswl(a, b);
}
#endif
// NIOS2: int extern [addressable] [signed] [toplevel] control( ... );
// ALPHA: long extern [addressable] [signed] [toplevel] bytes( ... );
// NOT-NIOS2: error: undefined identifier '__builtin_wrctl'
// NOT-ALPHA: error: undefined identifier '__builtin_alpha_cmpbge'
