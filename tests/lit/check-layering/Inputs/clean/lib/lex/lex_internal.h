#pragma once
#include "lex/lex.h"
