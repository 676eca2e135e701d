#include <cstdio>

#include "basic/basic.h"
#include "lex/lex.h"
