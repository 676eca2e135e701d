/* A __context__ change that is no constant, an error reported for the input. */
int f(int s)
{
	__context__(s - 1);
	return s;
}
