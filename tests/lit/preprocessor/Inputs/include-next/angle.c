#include <n.h>
