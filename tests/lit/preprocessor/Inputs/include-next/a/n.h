/* Emits a_n, then goes on searching for n.h past this directory. */
a_n
#include_next <n.h>
