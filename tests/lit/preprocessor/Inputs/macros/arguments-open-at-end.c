#define f(x) x
f(
#if 0
hidden
