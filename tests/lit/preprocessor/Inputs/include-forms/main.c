/* Includes headers named through macros, through split tokens and from a subdirectory. */
#define ANGLE <form.h>
#define QUOTED "form.h"
#define STEM "suff"
#define EXT ix.h
#include ANGLE
#include QUOTED
#include "suffix." h
#include STEM EXT
#include "sub/in-sub.h"
