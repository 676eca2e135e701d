/* Emits src_h, marking the copy of h.h that sits beside quoted.c and angle.c. */
src_h
