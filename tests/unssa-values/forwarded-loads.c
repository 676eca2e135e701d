// Loads that memory-operation simplification forwards across blocks, with
// every local left in memory (the -fno-mem2reg variant): the phi of a load
// takes the value copied last on the way to it, through loops, swaps,
// switches and the blocks that later merge, and keeps its sources when a
// branch stops reaching it by one of several ways.

// VALUES: int countdown(int, int, int): 1 2 3; 5 0 1; 7 7 0; 0 0 0; -4 3 9
int countdown(int b, int c, int d)
{
	int k = 3;
	do {
		c += d++;
		if (b == c) {
		} else {
		}
	} while (--k > 0);
	return c * 31 + d;
}

// VALUES: unsigned swap_once(unsigned, unsigned, unsigned): 19 3 8; 0 0 0; 5 9 2; 1 1 1
unsigned swap_once(unsigned a, unsigned b, unsigned c)
{
	unsigned arr[4] = { a, b, c, 7u };
	unsigned v0 = c, v1 = 1u;
	for (unsigned i = 0; i < 4u; i++)
		v0 &= (arr[v0 & 3] | (v1 - arr[a & 3])) << 31;
	if (((v1 < v1) && v0) || 16u) {
		for (unsigned i = 0; i < 1u; i++) {
			if (v0) {
				unsigned t = v1;
				v1 = v0;
				v0 = t;
			}
		}
	}
	return v0 + v1 + arr[1];
}

// VALUES: unsigned swap_in_loop(unsigned, unsigned, unsigned): -1 10 10; 3 4 5; 0 0 0; 7 1 2
unsigned swap_in_loop(unsigned a, unsigned b, unsigned c)
{
	unsigned arr[4] = { a, b, c, 7u };
	unsigned v0 = b, v1 = b, v2 = 1u;
	switch (arr[b & 3] & 3u) {
	default:
		for (unsigned i = 0; i < 1u; i++) {
			for (unsigned j = 0; j < 4u; j++) {
				unsigned t = v0;
				v0 = v2;
				v2 = t;
				break;
			}
			v2 = 1u % ((((arr[v1 & 3] && b) < (v1 && arr[c & 3]))) | 1u);
			if ((v0 & v1) % (b | 1u)) {
			}
		}
	}
	return v0 + v2 + v1 + arr[1];
}

// A switch whose blocks merge one after the other into the entry block.
// VALUES: unsigned fall_through(unsigned, unsigned, unsigned): 8 20 11; 0 0 0; 1 2 3
unsigned fall_through(unsigned a, unsigned b, unsigned c)
{
	unsigned arr[4] = { a, b, c, 7u };
	unsigned v0 = 1u, v1 = 1u;
	switch (((7u & (c == c)) <= (1u == (v1 + 8u))) & 3u) {
	case 0u:
		v1++;
	case 1u:
		v0 |= ((arr[v1 & 3] || c) & 16u) % (v0 | 1u);
	}
	return v0 + v1 + arr[1];
}
