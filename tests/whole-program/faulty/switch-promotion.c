// A switch on a signed char with a case of 255: the listing beside this
// file converts the case to signed char (-1), so that f(-1) takes it.
int f(int i)
{
	switch ((signed char) i) {
	case 255:
		return 1;
	default:
		return 0;
	}
}

int main(void)
{
	return f(-1) * 10 + f(255);
}
