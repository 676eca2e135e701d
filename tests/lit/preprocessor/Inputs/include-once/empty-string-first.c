/* Includes guarded.h once, then stringizes an empty argument, which gives "". */
#define S(x) #x
#include "guarded.h"
S()
