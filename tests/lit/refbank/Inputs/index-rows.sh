#!/bin/sh
# Prints the rows of an index with file names instead of file identities,
# sorted, so that indexes built by different runs compare line by line.
sqlite3 "$1" 'SELECT file.name, line, column, symbol, kind, context, mode FROM refbank JOIN file ON refbank.file = file.id ORDER BY 1, 2, 3, 4, 5, 6, 7;'
