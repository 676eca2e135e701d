/* A cast with no operand before the return's semicolon. */
void *h(char *const *b) { void *v = b; return  (int) ; }
