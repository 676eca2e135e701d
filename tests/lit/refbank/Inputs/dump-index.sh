#!/bin/sh
# Prints both tables of an index database in a stable order.
sqlite3 "$1" 'SELECT id, name, mtime FROM file ORDER BY id;' \
  'SELECT file, line, column, symbol, kind, context, mode FROM refbank ORDER BY file, line, column, symbol, mode;'
