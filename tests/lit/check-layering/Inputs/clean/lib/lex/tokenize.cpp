#include "lex/lex.h"
#include "lex_internal.h"
