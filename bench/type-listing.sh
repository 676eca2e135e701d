#!/usr/bin/env bash
# type-listing against gcc -fsyntax-only (the diagnostics are counted, not fatal).
# usage: bench/type-listing.sh [FILE]
exec bash "$(dirname "$0")/against-gcc.sh" type-listing -fsyntax-only "$@"
