// Globals whose initial values point at other globals: into arrays, at
// struct members, at string literals, at functions, and chains of
// pointers; the object file's relocations give those bytes.
#include <stdio.h>

struct point { int x, y; };
static struct point points[3] = { { 1, 2 }, { 3, 4 }, { 5, 6 } };
int numbers[5] = { 10, 20, 30, 40, 50 };
int *middle = &numbers[2];
int *past = numbers + 4;
int *member = &points[1].y;
static struct point *second = &points[1];
const char *words[] = { "zero", "one", "two", 0 };
const char *const *word_cursor = &words[1];
static int **indirect = &middle;
char letters[] = "abcdef";
char *letter = letters + 3;
static int twice(int v) { return 2 * v; }
struct entry { const char *name; int (*fn)(int); int *value; };
struct entry entries[] = { { "twice", twice, &numbers[0] }, { "again", twice, &numbers[4] } };

int main(void)
{
	*middle += 1;
	printf("%d %d %d %d %d\n", *middle, past[-1], *member, second->x, **indirect);
	for (const char *const *w = words; *w; w++)
		printf("%s ", *w);
	printf("%s %c %s\n", *word_cursor, *letter, letter);
	for (int i = 0; i < 2; i++)
		printf("%s %d\n", entries[i].name, entries[i].fn(*entries[i].value));
	return (int) (past - middle) + (member == &points[1].y);
}
