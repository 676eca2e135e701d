#!/usr/bin/env bash
# Cost linear in a function's size: generated functions of shapes that
# once cost the square of their size, each timed in ir-listing and in
# unssa-listing against gcc -fsyntax-only in the same run (against-gcc.sh:
# the medians of five alternating runs, their ratio, the peak memory of
# both). The goal is a ratio of at most 2.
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

python3 - "$work" "$locals" "$params" "$calls" <<'PY'
import os, sys
work, n, p, m = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])

def shape(name, lines):
    with open(os.path.join(work, name + '.c'), 'w') as f:
        f.write(''.join(lines))

def add_up(count, term):
    return ['\tint s = 0;\n'] + ['\ts += %s;\n' % term(i) for i in range(count)] + ['\treturn s;\n}\n']

shape('locals', ['int locals(int a)\n{\n'] + ['\tint v%d = a + %d;\n' % (i, i) for i in range(n)] +
      add_up(n, lambda i: 'v%d' % i))
shape('params', ['void params(%s)\n{\n}\n' % ', '.join('int p%d' % i for i in range(p))])
shape('structs', ['struct pair { int a, b; };\n\nint structs(int a)\n{\n'] +
      ['\tstruct pair v%d = { a + %d, %d };\n' % (i, i, i) for i in range(n)] +
      add_up(n, lambda i: 'v%d.a + v%d.b' % (i, i)))
shape('live', ['int live(const int *p)\n{\n'] + ['\tint v%d = p[%d];\n' % (i, i) for i in range(n)] +
      add_up(n, lambda i: 'v%d' % i))
shape('addressed', ['void use(int *);\n\nint addressed(int a)\n{\n'] +
      ['\tint v%d = a + %d;\n' % (i, i) for i in range(n)] + ['\tuse(&v%d);\n' % i for i in range(n)] +
      add_up(n, lambda i: 'v%d' % i))
shape('arrays', ['int arrays(int a)\n{\n'] +
      ['\tint v%d[2];\n\tv%d[0] = a + %d;\n\tv%d[1] = %d;\n' % (i, i, i, i, i) for i in range(n)] +
      add_up(n, lambda i: 'v%d[0] + v%d[1]' % (i, i)))
shape('members', ['struct wide {\n'] + ['\tint m%d;\n' % i for i in range(n)] +
      ['};\n\nint members(const struct wide *p)\n{\n'] + add_up(n, lambda i: 'p->m%d' % i))
shape('inline', ['static inline int step(int x)\n{\n\treturn x * 3 + 1;\n}\n\nint calls(int a)\n{\n\tint s = a;\n'] +
      ['\ts = step(s);\n'] * m + ['\treturn s;\n}\n'])
shape('ifs', ['int ifs(int a)\n{\n'] +
      ['\tint v%d = 0;\n\tif (a > %d)\n\t\tv%d = a;\n' % (i, i, i) for i in range(m)] +
      add_up(m, lambda i: 'v%d' % i))
shape('loopifs', ['int loopifs(int a, int n)\n{\n\tint s = 0;\n\tfor (int k = 0; k < n; k++) {\n'] +
      ['\t\tint v%d = k;\n\t\tif (a > %d)\n\t\t\tv%d = a;\n\t\ts += v%d;\n' % (i, i, i, i) for i in range(m)] +
      ['\t}\n\treturn s;\n}\n'])
PY

for shape in $shapes; do
	programs="ir-listing unssa-listing"
	[[ $shape == members ]] && programs+=" type-listing"
	for program in $programs; do
		echo "== $shape: $program"
		bash "$here/against-gcc.sh" "$program" -fsyntax-only "$work/$shape.c"
	done
done
