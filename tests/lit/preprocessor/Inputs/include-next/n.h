/* Emits cwd_n, marking the n.h that sits beside main-next.c and angle.c. */
cwd_n
