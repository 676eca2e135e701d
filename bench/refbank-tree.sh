#!/usr/bin/env bash
# Indexes a generated tree in one `refbank add` and with gtags on the same
# tree: many source files, each including a few hundred guarded headers
# (tests/lit/refbank/Inputs/gen-tree.py). Prints the wall-clock time and the
# peak memory of each, and those of refbank on each of the first five files
# alone: the peak of the whole add should stay near the largest of a file.
#
# usage: bench/refbank-tree.sh [FILES HEADERS PER_FILE DECLS]
#   defaults: 200 files, 1000 headers, 600 included by each, 20 extra
#   declarations per header
#   BUILD_DIR  build directory (default: build-bench in the repository)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
files=${1:-200}
headers=${2:-1000}
per_file=${3:-600}
decls=${4:-20}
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

python3 "$root/tests/lit/refbank/Inputs/gen-tree.py" "$work/tree" "$files" "$headers" "$per_file" "$decls"
cp -r "$work/tree" "$work/gtags"

measure() {   # label, directory, command...
	local label=$1 dir=$2
	shift 2
	(cd "$dir" && /usr/bin/time -o "$work/measure.time" -f '%e %M' "$@" >/dev/null 2>&1)
	read -r seconds peak < "$work/measure.time"
	echo "$label: ${seconds}s, peak ${peak} KiB"
}

for i in 0 1 2 3 4; do
	[[ -e $work/tree/src/f$i.c ]] || break
	measure "refbank add, src/f$i.c alone" "$work/tree" "$refbank" -D "$work/one.sqlite" add -nostdinc -I include "src/f$i.c"
done
measure "refbank add, $files files" "$work/tree" sh -c "exec '$refbank' add -nostdinc -I include src/*.c"
echo "rows stored: $(sqlite3 "$work/tree/refbank.sqlite" 'SELECT count(*) FROM refbank')," \
	"files: $(sqlite3 "$work/tree/refbank.sqlite" 'SELECT count(*) FROM file')"
measure "gtags" "$work/gtags" gtags
