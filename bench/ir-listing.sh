#!/usr/bin/env bash
# ir-listing against gcc -fsyntax-only: the whole front end, then the
# intermediate representation of every function, printed; first as the
# linearizer leaves it (-fno-optim), then optimized.
# usage: bench/ir-listing.sh [FILE]
here=$(dirname "$0")
echo "== ir-listing -fno-optim"
EXTRA_ARGS=-fno-optim bash "$here/against-gcc.sh" ir-listing -fsyntax-only "$@" || exit
echo "== ir-listing, optimized"
exec bash "$here/against-gcc.sh" ir-listing -fsyntax-only "$@"
