// Array designators used where they decay: the operand of unary * and
// ->, of (*x).m, of &*, of arithmetic and comparisons, a call argument and
// an initializer; global, static, local and member arrays, arrays of
// arrays and string literals. Each must mean the address of the first
// element.
#include <stdio.h>

struct item { int id; short parts[3]; };
struct shelf { struct item items[4]; int count; };

int plain[3] = { 7, 8, 9 };
struct item items[3] = { { 1, { 1, 2, 3 } }, { 2, { 4, 5, 6 } }, { 3, { 7, 8, 9 } } };
static struct shelf shelf = { { { 10, { 0 } }, { 11, { 0 } } }, 2 };
int grid[3][4] = { { 1, 2, 3, 4 }, { 5, 6, 7, 8 }, { 9, 10, 11, 12 } };

static int first(const int *p) { return *p; }
static int id_of(const struct item *p) { return p->id; }

int main(void)
{
	struct item local[2] = { { 20, { 1 } }, { 21, { 2 } } };
	static struct item kept[2] = { { 30, { 3 } }, { 31, { 4 } } };
	struct shelf *sp = &shelf;
	int *cursor = plain + 1;
	printf("%d %d %d %d\n", *plain, items->id, (*items).id, (&*items)->id);
	printf("%d %d %d\n", local->id, kept->id, (*local).parts[0]);
	printf("%d %d %d\n", sp->items->id, shelf.items->id, *sp->items[1].parts);
	printf("%d %d %d %d\n", *grid[1], **grid, *(*(grid + 2) + 3), grid[2] - grid[0]);
	printf("%d %d %c %c\n", first(plain), id_of(items + 2), *"ab", *("cd" + 1));
	printf("%d %d %d\n", cursor > plain, cursor - plain, plain == &plain[0]);
	int *chosen = plain[0] > 5 ? plain : cursor;
	int *compound = (int[]){ 40, 41, 42 };
	printf("%d %d %d\n", *chosen, *compound, compound[2]);
	return *plain + items[1].parts[2];
}
