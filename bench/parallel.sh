#!/usr/bin/env bash
# Times N copies of type-listing started together against N copies of
# gcc -fsyntax-only started together, as a parallel build runs them: builds
# the Release configuration, runs both batches several rounds, alternating,
# and prints the median wall-clock time of each batch (from the start of the
# first copy to the end of the last) and their ratio.
#
# usage: bench/parallel.sh [COPIES [FILE]]
#   COPIES     copies per batch (default 8)
#   FILE       defaults to the SQLite amalgamation in the shared corpus
#   ROUNDS     rounds of both batches (default 7)
#   BUILD_DIR  build directory (default: build-bench in the repository)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
copies=${1:-8}
input=${2:-$root/../shared/corpus/sqlite3.c}
rounds=${ROUNDS:-7}
build=${BUILD_DIR:-$root/build-bench}
corvel_args=(--arch=x86_64 -multiarch-dir x86_64-linux-gnu -gcc-base-dir /usr/lib/gcc/x86_64-linux-gnu/12 -Wno-decl)

if [[ ! -r $input ]]; then
	echo "parallel.sh: cannot read $input" >&2
	exit 1
fi
if ! [[ $copies =~ ^[1-9][0-9]*$ ]]; then
	echo "parallel.sh: bad number of copies: $copies" >&2
	exit 1
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target type-listing >/dev/null
binary=$build/type-listing

# Wall-clock nanoseconds of one batch: every copy started, then all awaited.
batch_ns() {
	local start end pids=() i
	start=$(date +%s%N)
	for ((i = 0; i < copies; i++)); do
		"$@" >/dev/null 2>&1 &
		pids+=($!)
	done
	for i in "${pids[@]}"; do
		wait "$i" || true
	done
	end=$(date +%s%N)
	echo $((end - start))
}

median() {
	printf '%s\n' "$@" | sort -n | sed -n "$(($# / 2 + 1))p"
}

load=$(cut -d' ' -f1-3 /proc/loadavg)
ours=() theirs=()
for ((round = 0; round < rounds; round++)); do
	ours+=("$(batch_ns "$binary" "${corvel_args[@]}" "$input")")
	theirs+=("$(batch_ns gcc -fsyntax-only "$input")")
done
ours_ns=$(median "${ours[@]}")
theirs_ns=$(median "${theirs[@]}")

seconds() { printf '%d.%03d' $(($1 / 1000000000)) $(($1 / 1000000 % 1000)); }
echo "file:         $input ($(stat -c %s "$input") bytes)"
echo "copies:       $copies at once, load average before: $load"
echo "type-listing: $(seconds "$ours_ns") s (median of $rounds rounds)"
echo "gcc -fsyntax-only: $(seconds "$theirs_ns") s (median of $rounds rounds)"
awk -v a="$ours_ns" -v b="$theirs_ns" 'BEGIN { printf "ratio:        %.2f\n", a / b }'
