// The optimizer's shared state.
#include "ir/ir.h"

uint32_t rerun_flags;
uint64_t visit_stamp;
