/*
 * guarded_h is emitted only while GUARDED_H is still undefined, so it appears once per definition
 * of the guard.
 */
#ifndef GUARDED_H
#define GUARDED_H
guarded_h
#endif
