/*
 * The first inclusion defines ELSE_H and emits else_h_first; every later one takes the #else.
 */
#ifndef ELSE_H
#define ELSE_H
else_h_first
#else
else_h_again
#endif
