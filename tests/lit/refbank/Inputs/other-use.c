/* Declares b without defining it, so h's b++ is a use of a variable defined elsewhere. */
extern int b;
void h(void) { b++; }
