// The expression forms beyond constants and operators parse without a
// message.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
struct s { int m[4]; struct s *next; };
int g(int, int);
int f(struct s *p, struct s v)
{
	int x = g(p->m[1], v.next->m[2]);
	x += (int)(char)x + sizeof x + sizeof(int) + _Alignof(long) + __alignof__(x);
	x += sizeof (int){ 1 } + ((int[2]){ 1, 2 })[1];
	x += __builtin_offsetof(struct s, m[1]) + __builtin_offsetof(struct s, m[1 + 1]);
	x += __builtin_types_compatible_p(int, long);
	x += _Generic(x, int: 1, char *: 2, default: 3);
	x += ({ int y = x; y++; y; });
	x += sizeof("ab" "cd" L"ef") + sizeof(__func__) + sizeof(__FUNCTION__);
	void *label = &&done;
	x++, x--, --x;
done:
	return label ? x : -x;
}
// CHECK-NOT: error
// CHECK-NOT: warning
// CHECK: f(
