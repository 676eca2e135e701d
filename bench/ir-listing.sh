#!/usr/bin/env bash
# ir-listing against gcc -fsyntax-only: the whole front end, then the
# intermediate representation of every function, printed.
# usage: bench/ir-listing.sh [FILE]
exec bash "$(dirname "$0")/against-gcc.sh" ir-listing -fsyntax-only "$@"
