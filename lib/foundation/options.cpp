// Option variables of the core library, each named after its option.
#include "foundation.h"

const char *diag_prefix = "";
uint32_t fmax_errors = 100;
int32_t fmax_warnings = 100;
int tabstop = 8;

// -W switches: 0 off, 1 on, 2 forced off by a "no-" form.
int Wcorvel_error = 2;
int Wnewline_eof = 1;
int Wshadow = 0;
