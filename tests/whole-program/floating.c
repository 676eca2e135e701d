// Floating point: float, double and long double (x87 extended on x86-64)
// arithmetic, conversions both ways, comparisons with a NaN, and printing.
// Constants have few digits, as the listing prints seven.
#include <stdio.h>

static float scale(float x, int n) { return x * (float) n + 0.5f; }
static double mean(const double *v, int n)
{
	double s = 0;
	for (int i = 0; i < n; i++)
		s += v[i];
	return s / n;
}
static long double extended(long double x) { return x * x / 3 - 1.25L; }

int main(void)
{
	double v[5] = { 1.5, -2.25, 1000.125, 0.0625, 3 };
	float f = scale(1.25f, 3);
	double d = mean(v, 5);
	long double e = extended(7);
	printf("%f %f %.20Lf\n", f, d, e);
	printf("%.17g %.9g %La\n", d / 7, f / 3, e);
	double zero = v[4] - 3, nan = zero / zero;
	printf("%d %d %d %d\n", nan == nan, nan != nan, nan < 1, !(nan >= 1));
	printf("%d %u %lld %d\n", (int) -d, (unsigned) f, (long long) (e * 1000), (int) (float) 2.75);
	unsigned long long big = 18446744073709551615ull;
	printf("%g %g %Lg\n", (double) big, (float) -123456789, (long double) big);
	printf("%.3e %.3f\n", (double) (float) 0.1, (double) e);
	return (int) (d * 10) % 256;
}
