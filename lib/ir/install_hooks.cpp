// What the representation lends the stages below it: the linearize hooks of
// the builtins it emits as instructions.
#include "ir/ir.h"

void install_ir_hooks()
{
	check_hooks.install_linearized_builtins = install_linearized_builtins;
}
