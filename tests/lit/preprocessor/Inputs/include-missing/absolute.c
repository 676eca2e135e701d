#include "/nonexistent-corvel-dir/abs.h"
