#include <sub>
