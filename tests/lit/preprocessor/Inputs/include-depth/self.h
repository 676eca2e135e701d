// Includes itself with no guard: every level is another copy.
int level;
#include "self.h"
