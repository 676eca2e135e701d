/* Emits only_b; no other directory here holds a header by this name. */
only_b
