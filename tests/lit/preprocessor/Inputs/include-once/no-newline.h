/*
 * Guarded header; defining NO_NEWLINE_H beforehand, as defines-guard.c does, hides no_newline_h.
 */
#ifndef NO_NEWLINE_H
#define NO_NEWLINE_H
no_newline_h
#endif
