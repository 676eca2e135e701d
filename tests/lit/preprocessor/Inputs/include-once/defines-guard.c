#define NO_NEWLINE_H
#include "no-newline.h"
