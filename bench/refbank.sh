#!/usr/bin/env bash
# Times `refbank add` of one large file against gtags indexing the same file,
# alternating runs in fresh temporary directories; prints the rows stored,
# both medians (wall clock, whole process), their ratio and the peak memory
# of each.
#
# usage: bench/refbank.sh [FILE]
#   FILE       defaults to the SQLite amalgamation in the shared corpus
#   RUNS       runs of each tool (default 5)
#   BUILD_DIR  build directory (default: build-bench in the repository)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
corpus=${1:-$root/../shared/corpus/sqlite3.c}
runs=${RUNS:-5}
build=${BUILD_DIR:-$root/build-bench}

if ! command -v gtags >/dev/null 2>&1; then
	echo "refbank.sh: gtags is missing; install it with: apt-get install -y global" >&2
	exit 1
fi
if [[ ! -r $corpus ]]; then
	echo "refbank.sh: cannot read $corpus" >&2
	exit 1
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target refbank >/dev/null
refbank=$build/refbank
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=$(basename "$corpus")

now() { date +%s.%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > "$work/refbank.times"; : > "$work/gtags.times"
for i in $(seq "$runs"); do
	dir=$work/r$i; mkdir -p "$dir"; cp "$corpus" "$dir/"
	start=$(now)
	(cd "$dir" && /usr/bin/time -o "$work/refbank.peak" -f %M "$refbank" add --arch=x86_64 \
		-multiarch-dir x86_64-linux-gnu -gcc-base-dir /usr/lib/gcc/x86_64-linux-gnu/12 "$name" 2>/dev/null)
	echo "$(now) - $start" | bc >> "$work/refbank.times"
	rows=$(sqlite3 "$dir/refbank.sqlite" 'SELECT count(*) FROM refbank')
	dir=$work/g$i; mkdir -p "$dir"; cp "$corpus" "$dir/"
	start=$(now)
	(cd "$dir" && /usr/bin/time -o "$work/gtags.peak" -f %M gtags >/dev/null 2>&1)
	echo "$(now) - $start" | bc >> "$work/gtags.times"
done
r=$(median < "$work/refbank.times")
g=$(median < "$work/gtags.times")
echo "rows stored: $rows"
echo "refbank add: ${r}s (median of $runs), peak $(tail -1 "$work/refbank.peak") KiB"
echo "gtags:       ${g}s (median of $runs), peak $(tail -1 "$work/gtags.peak") KiB"
echo "ratio: $(echo "scale=2; $r / $g" | bc) (goal <= 1.5)"
