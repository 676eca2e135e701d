#pragma once
#include "parse/parse.h"
