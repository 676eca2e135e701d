#define one(x) x
#if 1
one(
#if 0
