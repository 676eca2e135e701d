#include "basic/basic.h"
