// The heap and the string functions: a linked list built with malloc and
// freed, an array from calloc, and the memory and string functions over
// heap, stack and global bytes.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct node { int value; struct node *next; };

static struct node *push(struct node *list, int value)
{
	struct node *n = malloc(sizeof *n);
	n->value = value;
	n->next = list;
	return n;
}

static char greeting[32] = "hello";

int main(void)
{
	struct node *list = 0;
	for (int i = 0; i < 10; i++)
		list = push(list, i * i);
	int sum = 0;
	while (list) {
		struct node *next = list->next;
		sum += list->value;
		free(list);
		list = next;
	}
	int *zeros = calloc(8, sizeof *zeros);
	zeros[3] = 4;
	char buffer[64];
	memset(buffer, 'x', sizeof buffer);
	strcpy(buffer, greeting);
	strcpy(buffer + strlen(buffer), ", world");
	char copy[64];
	memcpy(copy, buffer, strlen(buffer) + 1);
	copy[0] = 'H';
	printf("%d %d %d %s %s %zu\n", sum, zeros[3], zeros[7], buffer, copy, strlen(copy));
	printf("%d %d %d %d\n", strcmp(buffer, copy) > 0, strcmp("abc", "abd") < 0,
	       memcmp(buffer, copy, 1) != 0, memcmp(buffer + 1, copy + 1, 5));
	puts(copy);
	putchar('!');
	putchar('\n');
	free(zeros);
	return sum % 256;
}
