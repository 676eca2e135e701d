/* Emits b_h, showing that h.h was taken from directory b. */
b_h
