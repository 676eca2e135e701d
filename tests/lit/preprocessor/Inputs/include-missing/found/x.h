/* Emits found_h, a marker showing that this header was read. */
found_h
