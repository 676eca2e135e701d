/* __auto_type appears wherever a type name is read: sizeof, casts, offsetof, builtins and
   parameters; only m initializes one. */
int f(void) { return sizeof(__auto_type); }
int g(void) { return (__auto_type)1; }
int h(void) { return __builtin_types_compatible_p(__auto_type, int); }
long s(__auto_type i) { return i; }
int k(void) { return __builtin_offsetof(__auto_type, a) + sizeof(__auto_type *); }
int m(void) { __auto_type x = 1; return x; }
int p(__auto_type);
