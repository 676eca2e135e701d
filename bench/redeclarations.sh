#!/usr/bin/env bash
# Redeclarations of one name cost linear time: each shape is generated with
# N and with 4N declarations of one name, and type-listing, ir-listing and
# gcc -fsyntax-only (the peer, in the same run) are timed on both (the
# median of RUNS runs, in seconds) with the peak memory of the last run;
# the ratio of the two times should stay near 4 (below it at small N, where
# the start-up of the program counts).
#   prototypes   int f(int);
#   arrays       extern int a[];
#   objects      int a;
#   mixed        prototypes, unprototyped declarations, arrays and objects
#   initialized  int a = 1;  (each has multiple initializers)
#   different    int a; long a;  (each redeclared with a different type)
#   definitions  int f(int); int f(int x) { ... }
#   unprototyped int (*p)(); int (*p)(int);
#   sized        an array sized by its initializer, then int a[];
#   block        one block of extern int f(int);
#   locals       one block of int x;
#   shadowing    int f(int); and a function with a local f, under -Wshadow
#   static-block static int x; and a function with extern int x;
#   tags         int x; struct x *p; (the tag lies below the objects)
# usage: bench/redeclarations.sh [N [SHAPE...]]   (default 20000, every shape)
#   RUNS       runs per time (default 3)
#   BUILD_DIR  build directory (default: build-bench in the repository)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
n=${1:-20000}
shift || true
shapes=("$@")
((${#shapes[@]})) || shapes=(prototypes arrays objects mixed initialized different definitions
	unprototyped sized block locals shadowing static-block tags)
runs=${RUNS:-3}
build=${BUILD_DIR:-$root/build-bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target type-listing ir-listing >/dev/null

# Writes shape $1 with $2 declarations to standard output.
generate() {
	python3 - "$1" "$2" <<'PY'
import sys
shape, n = sys.argv[1], int(sys.argv[2])
rows = {
    'prototypes': ['int f(int);'],
    'arrays': ['extern int a[];'],
    'objects': ['int a;'],
    'mixed': ['int f(int);', 'extern int f(int);', 'int f();', 'extern int a[];', 'int a[4];', 'int a;'],
    'initialized': ['int a = 1;'],
    'different': ['int a;', 'long a;'],
    'definitions': ['int f(int);', 'int f(int x) { return x; }'],
    'unprototyped': ['int (*p)();', 'int (*p)(int);'],
    'sized': ['int a[];'],
    'block': ['\textern int f(int);'],
    'locals': ['\tint x;'],
    'shadowing': ['int f(int);', 'void g%d(void) { int f; }'],
    'static-block': ['static int x;', 'void g%d(void) { extern int x; }'],
    'tags': ['int x;', 'struct x *p%d;'],
}[shape]
head = {'sized': 'int a[] = { 1, 2, 3 };\n', 'block': 'void g(void)\n{\n', 'locals': 'void g(void)\n{\n'}
tail = {'block': '}\n', 'locals': '}\n'}
out = [head.get(shape, '')]
for i in range(n):
    row = rows[i % len(rows)]
    out.append((row % i if '%d' in row else row) + '\n')
out.append(tail.get(shape, ''))
sys.stdout.write(''.join(out))
PY
}

# Prints "<median seconds> <peak KB of the last run>" of a command run $runs
# times; its output is thrown away.
timed() {
	python3 - "$runs" "$@" <<'PY'
import os, subprocess, sys, time
runs, command = int(sys.argv[1]), sys.argv[2:]
times = []
for _ in range(runs):
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(child.pid, 0)
    times.append(time.perf_counter() - start)
print('%.3f %d' % (sorted(times)[runs // 2], usage.ru_maxrss))
PY
}

printf '%-13s %-13s %9s %10s %9s %10s %6s\n' shape program "$n s" 'peak KB' "$((4 * n)) s" 'peak KB' ratio
for shape in "${shapes[@]}"; do
	generate "$shape" "$n" >"$work/small.c"
	generate "$shape" "$((4 * n))" >"$work/large.c"
	options=(-nostdinc -Wno-decl)
	[[ $shape == shadowing ]] && options+=(-Wshadow)
	for program in type-listing ir-listing gcc; do
		command=("$build/$program" "${options[@]}")
		[[ $program == gcc ]] && command=(gcc -fsyntax-only -w)
		read -r small_s small_kb <<<"$(timed "${command[@]}" "$work/small.c")"
		read -r large_s large_kb <<<"$(timed "${command[@]}" "$work/large.c")"
		ratio=$(awk -v a="$large_s" -v b="$small_s" 'BEGIN { if (b > 0) printf "%.1f", a / b; else print "-" }')
		printf '%-13s %-13s %9s %10s %9s %10s %6s\n' "$shape" "$program" "$small_s" "$small_kb" \
			"$large_s" "$large_kb" "$ratio"
	done
done
