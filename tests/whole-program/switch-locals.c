// Switches whose cases set locals of their own in ifs, copy locals into
// each other and fall through, a scanner that loops through a switch over
// its states with goto, tables searched in loops and tokens accepted on
// the way, and locals whose address escapes, stored before and after the
// calls that may read them, on paths that run through chains of labels to
// several returns.
#include <stdio.h>

static int own_locals(int c)
{
	int r = -1;
	switch (c) {
	case 0: { int v = c; if (c > 0) v += 10; r = v; break; }
	case 1: { int v = c; if (c > 0) v += 11; r = v; break; }
	case 2: { int v = c * 3; if (c > 5) v += 12; else v -= 1; r = v; break; }
	case 3: { int v = c; if (c > 2) { v += 13; if (v > 15) v *= 2; } r = v; }
		/* fall through */
	case 4: { int v = r; if (c > 3) v += 14; r = v + 1; break; }
	case 7: { int v; if (c > 6) v = 70; else v = 0; r = v; break; }
	default: { int v = c; if (c & 1) v = -v; r = v; }
	}
	return r;
}

static int seed(int i) { return i * 7 + 3; }

static int copies(int c)
{
	int v0 = seed(0), v1 = seed(1), v2 = seed(2), v3 = seed(3);
	switch (c) {
	case 0: v1 = v0; break;
	case 1: v2 = v1; /* fall through */
	case 2: v3 = v2; break;
	case 3: v0 = v3; v3 = v1; break;
	case 4: { int t = v0; v0 = v1; v1 = t; } break;
	case 5: if (v2 > 10) v2 = v0; else v1 = v3; break;
	default: v0 = v1 = v2 = v3 = c; break;
	}
	return v0 * 1000 + v1 * 100 + v2 * 10 + v3;
}

struct scanner {
	const char *text;
	int at;
	int symbol;
	int marked;
};

static int lookahead(struct scanner *s) { return s->text[s->at]; }
static void advance(struct scanner *s, int skip) { s->at++; if (skip) s->marked = s->at; }
static void mark_end(struct scanner *s) { s->marked = s->at; }

// A scanner in the shape parser generators write: identifiers, numbers
// and blanks, accepted as they go, the longest match winning.
static int scan(struct scanner *s, int state)
{
	int result = 0;
	int skip = 0;
	int c;
	goto start;
next:
	advance(s, skip);
start:
	skip = 0;
	c = lookahead(s);
	switch (state) {
	case 0:
		if (c == 0) return result;
		if (c == ' ') { skip = 1; state = 0; goto next; }
		{
			static const unsigned char map[] = { 'a', 1, 'b', 1, 'x', 1, '0', 2, '1', 2, '7', 2 };
			for (unsigned i = 0; i < sizeof map; i += 2)
				if (map[i] == c) { state = map[i + 1]; goto next; }
		}
		return -1;
	case 1:
		result = 1;
		s->symbol = 'i';
		mark_end(s);
		if (c >= 'a' && c <= 'z') { state = 1; goto next; }
		if (c >= '0' && c <= '9') { state = 1; goto next; }
		return result;
	case 2:
		result = 2;
		s->symbol = 'n';
		mark_end(s);
		if (c >= '0' && c <= '9') { state = 2; goto next; }
		if (c == 'x') { state = 3; goto next; }
		return result;
	case 3:
		if (c >= '0' && c <= '9') { state = 2; goto next; }
		return result;
	default:
		return -2;
	}
}

static int total;
static void note(int *p) { total += *p; *p = 0; }

// Locals whose address escapes: a store before a call that reads through
// the address stays, a store that only a later store or the return
// follows may go.
static int escaping(int c)
{
	int a = c, b = c * 2, d = 0;
	note(&a);
	switch (c % 4) {
	case 0:
		a = 5;
		note(&a);
		a = 6;
		goto one;
	case 1:
		b = 7;
		goto two;
	case 2:
		d = a + b;
		note(&d);
		d = 9;
		goto three;
	default:
		break;
	}
	note(&b);
	return a + b + d;
one:
	b = a;
two:
	d = b;
three:
	note(&d);
	a = 100;
	return a + b + d + total;
}

// Stores in a block whose one successor hands the address to a call: the
// walk back from the return meets the call first.
static int handed_over(int c)
{
	int a = c, b = -c;
	if (c > 3) {
		a = c * 5;
		b = c * 6;
		goto tail;
	}
	a = c + 1;
	if (c & 1)
		goto last;
tail:
	note(&a);
last:
	note(&b);
	return total;
}

int main(void)
{
	for (int c = -2; c < 10; c++)
		printf("%d ", own_locals(c));
	printf("\n");
	for (int c = 0; c < 8; c++)
		printf("%d ", copies(c));
	printf("\n");
	static const char *texts[] = { "abc 12 x7", "  1x7q", "b0b1 ", "", "9", "ax0x1" };
	for (unsigned t = 0; t < sizeof texts / sizeof texts[0]; t++) {
		struct scanner s = { texts[t], 0, 0, 0 };
		int results = 0;
		for (int n = 0; n < 6 && s.text[s.at]; n++) {
			int r = scan(&s, 0);
			results = results * 10 + (r < 0 ? 9 : r);
			if (r <= 0)
				break;
			s.at = s.marked;
		}
		printf("%d %c %d %d\n", results, s.symbol ? s.symbol : '-', s.at, s.marked);
	}
	for (int c = 0; c < 8; c++)
		printf("%d ", escaping(c));
	printf("%d\n", total);
	for (int c = 0; c < 8; c++)
		printf("%d ", handed_over(c));
	printf("\n");
	return 0;
}
