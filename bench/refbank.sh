#!/bin/sh
# Times `refbank add` of the sqlite3 amalgamation against gtags indexing the
# same file, alternating runs in fresh temporary directories; prints the
# rows stored, both medians and their ratio (goal: at most 2.0).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
corpus=/work/shared/corpus/sqlite3.c
runs=${RUNS:-5}
if ! command -v gtags >/dev/null 2>&1; then
  [ "$(id -u)" = 0 ] || { echo "gtags missing; run as root to install it" >&2; exit 1; }
  apt-get install -y global >/dev/null
fi
cmake -S "$root" -B "$root/build-rel" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-rel" --target refbank >/dev/null
refbank=$root/build-rel/refbank
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > "$work/refbank.times"; : > "$work/gtags.times"
for i in $(seq "$runs"); do
  dir=$work/r$i; mkdir -p "$dir"; cp "$corpus" "$dir/"
  start=$(now)
  (cd "$dir" && "$refbank" add --arch=x86_64 -multiarch-dir x86_64-linux-gnu \
      -gcc-base-dir /usr/lib/gcc/x86_64-linux-gnu/12 sqlite3.c 2>/dev/null)
  echo "$(now) - $start" | bc >> "$work/refbank.times"
  rows=$(sqlite3 "$dir/refbank.sqlite" 'SELECT count(*) FROM refbank')
  dir=$work/g$i; mkdir -p "$dir"; cp "$corpus" "$dir/"
  start=$(now)
  (cd "$dir" && gtags >/dev/null 2>&1)
  echo "$(now) - $start" | bc >> "$work/gtags.times"
done
r=$(median < "$work/refbank.times")
g=$(median < "$work/gtags.times")
echo "rows stored: $rows"
echo "refbank add: ${r}s (median of $runs)"
echo "gtags:       ${g}s (median of $runs)"
echo "ratio: $(echo "scale=2; $r / $g" | bc) (goal <= 2.0)"
