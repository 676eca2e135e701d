/* __typeof and typeof name types in declarations, casts, offsetof and compound literals; k is
   declared gnu_inline, then defined again. */
int f(void); __typeof(f) g; __typeof(*&g) h; static __typeof(g) s;
struct p { long fl; } *pp; int use(void) { return ((typeof(pp))0)->fl + __builtin_offsetof(typeof(*pp), fl) + (typeof(*pp)){ .fl = 1 }.fl; }
extern int k(int) __attribute__((pure)); extern __inline __attribute__((__gnu_inline__)) int k(int x) { return x; } int k(int x) { return x + 1; }
__typeof__((__typeof__(pp)) 0) q; struct o { struct p in; } ov = { (typeof(*pp)){ 1 } };
