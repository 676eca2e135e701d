#include "no-newline.h"
