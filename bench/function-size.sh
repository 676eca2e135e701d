#!/usr/bin/env bash
# Cost linear in a function's size: generated functions of shapes that
# once cost the square of their size, each timed in ir-listing and in
# unssa-listing against gcc -fsyntax-only in the same run (against-gcc.sh:
# the medians of five alternating runs, their ratio, the peak memory of
# both). The goal is a ratio of at most 2.
#   locals  one block that declares N locals, sets each and adds them up
#   params  a function of P parameters with an empty body
# usage: bench/function-size.sh [N [P]]   (default 20000 and 100001)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
locals=${1:-20000}
params=${2:-100001}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" "$locals" "$params" <<'PY'
import os, sys
work, n, p = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
with open(os.path.join(work, 'locals.c'), 'w') as f:
    f.write('int locals(int a)\n{\n')
    f.writelines('\tint v%d = a + %d;\n' % (i, i) for i in range(n))
    f.write('\tint s = 0;\n')
    f.writelines('\ts += v%d;\n' % i for i in range(n))
    f.write('\treturn s;\n}\n')
with open(os.path.join(work, 'params.c'), 'w') as f:
    f.write('void params(%s)\n{\n}\n' % ', '.join('int p%d' % i for i in range(p)))
PY

for shape in locals params; do
	for program in ir-listing unssa-listing; do
		echo "== $shape: $program"
		bash "$here/against-gcc.sh" "$program" -fsyntax-only "$work/$shape.c"
	done
done
