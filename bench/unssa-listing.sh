#!/usr/bin/env bash
# unssa-listing against gcc -fsyntax-only: the whole front end, the
# optimizer, then every function converted out of SSA form and printed.
# usage: bench/unssa-listing.sh [FILE]
exec bash "$(dirname "$0")/against-gcc.sh" unssa-listing -fsyntax-only "$@"
