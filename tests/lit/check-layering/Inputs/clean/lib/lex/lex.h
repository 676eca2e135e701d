#pragma once
#include "basic/basic.h"
