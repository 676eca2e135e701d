#!/usr/bin/env bash
# Chains are not nesting: each shape of tests/tools/chains.py at N links
# (a sum, a comma chain of steps, || chains of distinct and of equal
# compares, an else-if chain, a ?: chain, stacked case labels, a row of ->,
# a sum of uses), one file per shape, timed in every program against gcc
# -fsyntax-only and gcc -O0 -c on the same file in the same run. Each time
# is the median of RUNS runs (default 1: gcc takes minutes on an else-if
# chain of 100,000 arms), in seconds, with the program's peak memory.
# usage: bench/long-chains.sh [N [SHAPE...]]   (default 100000, every shape)
#   BUILD_DIR  build directory (default: build-bench in the repository)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
n=${1:-100000}
shift || true
shapes=("$@")
((${#shapes[@]})) || shapes=(sum steps any same pick choose member walk uses)
runs=${RUNS:-1}
build=${BUILD_DIR:-$root/build-bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target token-listing type-listing ir-listing unssa-listing xref-listing refbank >/dev/null

# Prints "<median seconds> <peak KB of the last run>" of a command run
# $runs times in $work; its output is thrown away.
timed() {
	local times=() out
	for ((i = 0; i < runs; i++)); do
		out=$(cd "$work" && /usr/bin/time -f '%e %M' "$@" 2>&1 >/dev/null | tail -1)
		times+=("$out")
	done
	printf '%s\n' "${times[@]}" | sort -n | sed -n "$((runs / 2 + 1))p"
}

printf '%-8s %-24s %10s %10s\n' shape program seconds 'peak KB'
for shape in "${shapes[@]}"; do
	input=$work/$shape.c
	python3 "$root/tests/tools/chains.py" "$n" "$shape" >"$input"
	row() { printf '%-8s %-24s %10s %10s\n' "$shape" "$1" $2; }
	for program in token-listing type-listing xref-listing; do
		row "$program" "$(timed "$build/$program" -nostdinc -Wno-decl "$input")"
	done
	row 'ir-listing' "$(timed "$build/ir-listing" -nostdinc -Wno-decl "$input")"
	row 'ir-listing -fno-optim' "$(timed "$build/ir-listing" -fno-optim -nostdinc -Wno-decl "$input")"
	row 'unssa-listing' "$(timed "$build/unssa-listing" -nostdinc -Wno-decl "$input")"
	row 'refbank add' "$(timed sh -c "rm -f refbank.sqlite && '$build/refbank' add -nostdinc -Wno-decl '$input'")"
	row 'gcc -fsyntax-only' "$(timed gcc -w -fsyntax-only "$input")"
	row 'gcc -O0 -c' "$(timed gcc -w -O0 -c -o /dev/null "$input")"
done
