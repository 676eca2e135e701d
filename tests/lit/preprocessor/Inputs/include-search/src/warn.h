#warning found src/warn.h
