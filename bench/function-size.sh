#!/usr/bin/env bash
# Cost linear in a function's size: generated functions of shapes that
# once cost the square of their size, each timed in ir-listing and in
# unssa-listing against gcc -fsyntax-only in the same run (against-gcc.sh:
# the medians of five alternating runs, their ratio, the peak memory of
# both). The goal is a ratio of at most 2. The shapes are written by
# bench/growth-sweep.py, which also times their growth from N to 4N.
#   locals     one block that declares N locals, sets each and adds them up
#   params     a function of P parameters with an empty body
#   structs    one block of N two-member struct locals, set and added up
#   live       one block that loads N values through a pointer and adds them
#   addressed  N locals, each passed by address to a call, then added up
#   arrays     one block of N two-element arrays, set and added up
#   members    a struct of N members, each read once (type-listing too)
#   inline     M calls of a small inline function in a row
#   ifs        M locals, each set in its own if, added up at the end
#   loopifs    the same inside a loop, each added up right after its if
# usage: bench/function-size.sh [N [P [M]]]   (default 20000, 100001, 8000)
#   SHAPES     the shapes to time, separated by blanks (default: all)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
locals=${1:-20000}
params=${2:-100001}
calls=${3:-8000}
shapes=${SHAPES:-locals params structs live addressed arrays members inline ifs loopifs}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for shape in $shapes; do
	case $shape in
	params) size=$params ;;
	inline | ifs | loopifs) size=$calls ;;
	*) size=$locals ;;
	esac
	python3 "$here/growth-sweep.py" --emit "$shape" "$size" >"$work/$shape.c"
done

for shape in $shapes; do
	programs="ir-listing unssa-listing"
	[[ $shape == members ]] && programs+=" type-listing"
	for program in $programs; do
		echo "== $shape: $program"
		bash "$here/against-gcc.sh" "$program" -fsyntax-only "$work/$shape.c"
	done
done
