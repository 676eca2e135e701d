// Bit-fields: signed and unsigned fields that share a unit, updates that
// wrap at the field's width, and fields in an array of structs.
#include <stdio.h>

struct flags {
	unsigned a : 3;
	signed b : 5;
	unsigned c : 24;
	signed d : 12;
	unsigned long long wide : 40;
};

struct flags table[3] = { { 7, -16, 0xffffff, -2048, 0xffffffffffull }, { 1, 2, 3, 4, 5 } };

static int total(const struct flags *f) { return f->a + f->b + (int) f->c + f->d; }

int main(void)
{
	struct flags f = table[0];
	f.a += 1;
	f.b -= 1;
	f.c += 2;
	f.d *= 3;
	f.wide += 7;
	printf("%u %d %u %d %llu\n", f.a, f.b, f.c, f.d, (unsigned long long) f.wide);
	for (int i = 0; i < 3; i++) {
		table[i].b = (signed) (i * 11 - 15);
		table[i].a = table[i].b;
		printf("%d: %u %d %d\n", i, table[i].a, table[i].b, total(&table[i]));
	}
	struct flags *p = &table[1];
	p->c = p->c << 22 | 1;
	printf("%u %llu %zu\n", p->c, (unsigned long long) table[2].wide, sizeof(struct flags));
	return f.a + f.b + 64;
}
