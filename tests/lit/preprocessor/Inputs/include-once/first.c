#include "once.h"
#include "once.h"
#include "guarded.h"
#include "guarded.h"
