// Reaches up to the parser by including its header.
#include <cstdint>

#include "basic/basic.h"
#include "parse/parse.h"
