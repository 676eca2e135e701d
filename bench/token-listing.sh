#!/usr/bin/env bash
# Times token-listing against the host's gcc -E on one large file: builds
# the Release configuration, runs both five times, alternating, and prints
# the median wall-clock time of each and their ratio.
#
# usage: bench/token-listing.sh [FILE]
#   FILE       defaults to the SQLite amalgamation in the shared corpus
#   BUILD_DIR  build directory (default: build-bench in the repository)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
input=${1:-$root/../shared/corpus/sqlite3.c}
build=${BUILD_DIR:-$root/build-bench}
runs=5
listing_args=(--arch=x86_64 -multiarch-dir x86_64-linux-gnu -gcc-base-dir /usr/lib/gcc/x86_64-linux-gnu/12)

if [[ ! -r $input ]]; then
	echo "token-listing.sh: cannot read $input" >&2
	exit 1
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target token-listing >/dev/null
listing=$build/token-listing

# The file must go through without a single diagnostic; the identifier
# statistics are the only text allowed on standard error.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
"$listing" "${listing_args[@]}" "$input" >/dev/null 2>"$errors"
if grep -v -E '^(identifiers: [0-9]+ hits, [0-9]+ misses| *[0-9]+: [0-9]+ buckets)$' "$errors" | grep -q .; then
	echo "token-listing.sh: diagnostics while preprocessing $input:" >&2
	head -20 "$errors" >&2
	exit 1
fi

elapsed_ns() {
	local start end
	start=$(date +%s%N)
	"$@" >/dev/null 2>&1
	end=$(date +%s%N)
	echo $((end - start))
}

median() {
	printf '%s\n' "$@" | sort -n | sed -n "$(($# / 2 + 1))p"
}

ours=() theirs=()
for ((i = 0; i < runs; i++)); do
	ours+=("$(elapsed_ns "$listing" "${listing_args[@]}" "$input")")
	theirs+=("$(elapsed_ns gcc -E "$input")")
done
ours_ns=$(median "${ours[@]}")
theirs_ns=$(median "${theirs[@]}")

seconds() { printf '%d.%03d' $(($1 / 1000000000)) $(($1 / 1000000 % 1000)); }
echo "file:          $input ($(stat -c %s "$input") bytes)"
echo "token-listing: $(seconds "$ours_ns") s (median of $runs runs)"
echo "gcc -E:        $(seconds "$theirs_ns") s (median of $runs runs)"
awk -v a="$ours_ns" -v b="$theirs_ns" 'BEGIN { printf "ratio:         %.2f\n", a / b }'
