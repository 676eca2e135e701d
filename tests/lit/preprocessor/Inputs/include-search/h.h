/* Emits cwd_h, marking the copy of h.h that sits beside top.c. */
cwd_h
