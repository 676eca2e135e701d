#include "guarded.h"
