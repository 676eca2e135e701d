#!/usr/bin/env bash
# token-listing against gcc -E; the file must preprocess without a diagnostic.
# usage: bench/token-listing.sh [FILE]
exec bash "$(dirname "$0")/against-gcc.sh" --strict token-listing -E "$@"
