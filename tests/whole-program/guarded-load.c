// Loads behind the conditions that keep them from faulting: a null test, a
// bound on an index, a walk along a list that ends in a null pointer.
// Expected: exit status 0; prints "296".
int printf(const char *format, ...);

struct node {
	int value;
	struct node *next;
};

static int value_or(const int *p, int otherwise) { return p ? *p : otherwise; }
static int member_or(const struct node *n) { return n ? n->value : -1; }
static int next_value(const struct node *n) { return n && n->next ? n->next->value : 0; }
static int element_or_zero(const int *a, int n, int i) { return i >= 0 && i < n ? a[i] : 0; }

int main(void)
{
	struct node third = { 3, (void *)0 }, second = { 2, &third }, first = { 1, &second };
	struct node *nodes[] = { &first, &second, &third, (void *)0 };
	int numbers[4] = { 10, 20, 30, 40 };
	int sum = 0;
	for (int i = 0; i < 4; i++) {
		struct node *n = nodes[i];
		sum += value_or(n ? &n->value : (void *)0, 100);
		sum += member_or(n) * 7;
		sum += next_value(n) * 11;
	}
	for (int i = -2; i < 6; i++)
		sum += element_or_zero(numbers, 4, i);
	printf("%d\n", sum);
	return sum == 0;
}
