#!/usr/bin/env bash
# Times the scanner on a large real file: builds the Release configuration,
# tokenizes the file with `token-dump --count` five times and prints the
# median wall-clock time of the whole process in seconds.
#
# usage: bench/tokenize.sh [FILE]
#   FILE       defaults to the SQLite amalgamation in the shared corpus
#   BUILD_DIR  build directory (default: build-bench in the repository)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
input=${1:-$root/../shared/corpus/sqlite3.c}
build=${BUILD_DIR:-$root/build-bench}
runs=5

if [[ ! -r $input ]]; then
	echo "tokenize.sh: cannot read $input" >&2
	exit 1
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target token-dump >/dev/null
dump=$build/tests/token-dump

# The file must scan without a single diagnostic.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
tokens=$("$dump" --count "$input" 2>"$errors")
if [[ -s $errors ]]; then
	echo "tokenize.sh: diagnostics while scanning $input:" >&2
	head -20 "$errors" >&2
	exit 1
fi

times=()
for ((i = 0; i < runs; i++)); do
	start=$(date +%s%N)
	"$dump" --count "$input" >/dev/null
	end=$(date +%s%N)
	times+=("$((end - start))")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$((runs / 2 + 1))p")

echo "file:    $input ($(stat -c %s "$input") bytes, $tokens tokens)"
printf 'seconds: %d.%03d (median of %d runs)\n' $((median / 1000000000)) \
	$((median / 1000000 % 1000)) "$runs"
