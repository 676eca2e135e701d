#include "n.h"
#include_next "n.h"
