// Every include below but the first breaks the order of stages.
#include "parse/parse.h"
#include "dissect.h"
#include "../../tools/refbank/dissect.h"
#include "basic.h"
#include <check/check.h>
#include "ir/ir.h"
