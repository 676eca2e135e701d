#!/usr/bin/env bash
# Indexes a generated tree with `refbank add` and with gtags on the same tree:
# many source files, each including a few hundred guarded headers and
# defining names of its own (tests/lit/refbank/Inputs/gen-tree.py). One add
# each over the first 100, 500 and all files prints the wall-clock time, the
# time per file and the peak memory, next to the largest peak of a file of
# the tree indexed alone (every file of the first 100): the peak of an add
# should stay near that, and the time per file should not grow with the
# number of files.
#
# usage: bench/refbank-tree.sh [FILES HEADERS PER_FILE DECLS LOCALS]
#   defaults: 2000 files, 300 headers, 200 included by each, 10 extra
#   declarations per header, 50 static functions of its own per file
#   BUILD_DIR  build directory (default: build-bench in the repository)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
files=${1:-2000}
headers=${2:-300}
per_file=${3:-200}
decls=${4:-10}
locals=${5:-50}
build=${BUILD_DIR:-$root/build-bench}

if ! command -v gtags >/dev/null 2>&1; then
	echo "refbank-tree.sh: gtags is missing; install it with: apt-get install -y global" >&2
	exit 1
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target refbank >/dev/null
refbank=$build/refbank
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$root/tests/lit/refbank/Inputs/gen-tree.py" "$work/tree" "$files" "$headers" "$per_file" \
	"$decls" "$locals"
cp -r "$work/tree" "$work/gtags"
(cd "$work/tree" && ls src | sort -V | sed 's|^|src/|') > "$work/sources"

measure() {   # directory, command...: sets seconds and peak (KiB)
	local dir=$1
	shift
	(cd "$dir" && /usr/bin/time -o "$work/measure.time" -f '%e %M' "$@" >/dev/null 2>&1)
	read -r seconds peak < "$work/measure.time"
}

largest=0
for source in $(head -100 "$work/sources"); do
	rm -f "$work"/alone.sqlite*
	measure "$work/tree" "$refbank" -D "$work/alone.sqlite" add -nostdinc -I include "$source"
	(( peak > largest )) && largest=$peak
done
echo "largest peak of a file alone (first 100 files): $largest KiB"

for count in 100 500 "$files"; do
	(( count > files )) && continue
	head -"$count" "$work/sources" > "$work/list"
	measure "$work/tree" sh -c "exec '$refbank' -D '$work/n$count.sqlite' add -nostdinc -I include \$(cat '$work/list')"
	ms=$(echo "scale=1; $seconds * 1000 / $count" | bc)
	echo "refbank add, $count files: ${seconds}s, ${ms} ms per file, peak $peak KiB" \
		"(largest alone + $(( (peak - largest) / 1024 )) MiB)," \
		"rows $(sqlite3 "$work/n$count.sqlite" 'SELECT count(*) FROM refbank')"
done
measure "$work/gtags" gtags
echo "gtags, $files files: ${seconds}s, $(echo "scale=1; $seconds * 1000 / $files" | bc) ms per file, peak $peak KiB"
echo "goals: each add's peak within largest alone + 64 MiB; time per file not growing with the files"
