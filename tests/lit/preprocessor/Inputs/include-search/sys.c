#include <corvel_sys_only.h>
