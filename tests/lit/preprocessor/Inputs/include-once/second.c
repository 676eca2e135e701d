#include "once.h"
#include "guarded.h"
