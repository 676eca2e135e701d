/* Int functions return values that convert to nothing: a void call, a struct. */
void v(void);
int n(void) { return v(); }
int m(int x) { return (struct { int a; })x; }
