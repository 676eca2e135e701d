// Only a directory: including it finds no file.
