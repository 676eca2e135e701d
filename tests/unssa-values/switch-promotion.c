// Switches on narrow values: the controlling value is promoted and each
// case value converted to the promoted type, so a case outside the narrow
// type's range never matches; constant controlling values fold to the
// entry the switch itself would take.

// VALUES: int signed_char(int): -1; 255; 0; 127; -128
int signed_char(int i)
{
	switch ((signed char)i) {
	case 255:
		return 1;
	case -1:
		return 2;
	case -128 ... -2:
		return 3;
	default:
		return 0;
	}
}

// VALUES: int unsigned_char(unsigned char): 255; 0; 250; 4; 252; 5
int unsigned_char(unsigned char c)
{
	switch (c) {
	case -1:
		return 1;
	case 250 ... 260:
		return 2;
	case -6 ... -2:
		return 3;
	case 0 ... 4:
		return 4;
	default:
		return 0;
	}
}

// VALUES: int short_value(int): 0; 65536; -1; 65535
int short_value(int i)
{
	switch ((short)i) {
	case 0x10000:
		return 1;
	case 0xffff:
		return 2;
	case -1:
		return 3;
	default:
		return 0;
	}
}

// VALUES: int bool_value(int): 0; 2; -7
int bool_value(int i)
{
	switch ((_Bool)i) {
	case 2:
		return 5;
	case 1:
		return 6;
	default:
		return 7;
	}
}

// VALUES: int constant_values(int): 0; 1
int constant_values(int i)
{
	int r = 0;
	switch ((signed char)-1) {
	case 255: r += 1; break;
	case -1: r += 2; break;
	}
	switch ((unsigned short)-1) {
	case -1: r += 10; break;
	case 65535: r += 20; break;
	}
	switch (-2) {
	case -3 ... -1: r += 100; break;
	}
	switch (0xffffffffu) {
	case -1: r += 1000; break;
	}
	return r + i;
}
