#include <x.h
