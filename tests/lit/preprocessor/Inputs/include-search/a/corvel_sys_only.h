/* Emits a_sys, showing that this header was found in a/. */
a_sys
