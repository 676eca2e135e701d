/* Each return leaves out one operand: subscript, branch, _Generic selector, sizeof. */
int f(int *a) { return a[]; }
int g(int x) { return x ? 1 : ; }
int h(int x) { return _Generic(, default: 1); }
int k(int x) { return sizeof; }
