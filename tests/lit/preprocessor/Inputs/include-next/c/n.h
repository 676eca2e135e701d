/* Emits c_n, a marker showing that the search reached this copy of n.h. */
c_n
