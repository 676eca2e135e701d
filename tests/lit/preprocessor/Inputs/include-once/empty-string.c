/* Stringizes an empty argument between two inclusions of guarded.h, with the guard undefined
   before the second. */
#define S(x) #x
#include "guarded.h"
S()
#undef GUARDED_H
#include "guarded.h"
