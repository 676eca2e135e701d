/*
 * Includes itself until __INCLUDE_LEVEL__ reaches 199, then emits the level reached.
 */
#if __INCLUDE_LEVEL__ < 199
#include "counted.h"
#else
deepest __INCLUDE_LEVEL__
#endif
