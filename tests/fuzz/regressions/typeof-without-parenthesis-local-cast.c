/* A bare __typeof__, with no operand, casts in a local initializer. */
void f(void) { char *p = (__typeof__)0; (void)p; }
