/*
 * The second include is hidden by the guard, and after the #undef the third emits guarded_h again.
 */
#include "guarded.h"
#include "guarded.h"
#undef GUARDED_H
undefined_now
#include "guarded.h"
