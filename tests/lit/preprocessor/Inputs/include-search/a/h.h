/* Emits a_h, showing that h.h was taken from directory a. */
a_h
