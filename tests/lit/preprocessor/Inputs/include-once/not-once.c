#include "not-once.h"
#include "not-once.h"
