#include_next "n.h"
