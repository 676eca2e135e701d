#!/usr/bin/env bash
# Cost linear in a function's size for SSA construction and dead-store
# removal: each shape is generated at N and at 4N and run through
# ir-listing, unssa-listing and ir-listing -fno-mem2reg (which leaves the
# locals to the memory-operation pass and its dead-store removal), and
# gcc -fsyntax-only as the peer in the same run, with the time and peak
# memory of each program and the ratios 4N / N of both and of the
# listing's size. The goal is a time ratio of at most 5 and
# memory in proportion, where the listing grows in proportion.
#   cases   a switch of N cases, each with its own local set in an if
#           (default N 2000)
#   copies  N/4 locals set from calls, a switch of N cases each copying
#           one local into another, then their sum (default N 500). Each
#           local's phi after the switch takes a source from every case,
#           so the listing grows with the square of N.
#   lexer   the lexer of a generated parser: a loop around a switch over
#           N states, each with a few ifs, or a loop over a table, that
#           set the next state and jump back, some accepting a token first
#           (default N 2000). Without SSA form each state's read of the
#           result becomes a phi of the states that set it, so the
#           listing of -fno-mem2reg grows with the square of N: it is run
#           at N/4.
# usage: bench/ssa-scale.sh [N]   (N for every shape)
#   SHAPES     the shapes to time, separated by blanks (default: all)
#   RUNS       runs of each program; the median time is shown (default 3)
#   BUILD_DIR  build directory (default: build-bench in the repository)
#   WORK       a directory to keep the generated files in (default: a
#              temporary one)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
declare -A size=([cases]=${1:-2000} [copies]=${1:-500} [lexer]=${1:-2000})
shapes=${SHAPES:-cases copies lexer}
build=${BUILD_DIR:-$root/build-bench}
runs=${RUNS:-3}
if [[ -n ${WORK:-} ]]; then
	work=$WORK
	mkdir -p "$work"
else
	work=$(mktemp -d)
	trap 'rm -rf "$work"' EXIT
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target ir-listing unssa-listing >/dev/null

# The runs: shape, size, program and options.
rows=()
for shape in $shapes; do
	n=${size[$shape]}
	rows+=("$shape $n ir-listing" "$shape $n unssa-listing" "$shape $n gcc")
	if [[ $shape == lexer ]]; then
		rows+=("$shape $((n / 4)) ir-listing -fno-mem2reg")
	else
		rows+=("$shape $n ir-listing -fno-mem2reg")
	fi
done
printf '%s\n' "${rows[@]}" | python3 -c "$(cat <<'PY'
import os, sys
work = sys.argv[1]

def cases(n):
    out = ['int cases(int c)\n{\n\tint r = 0;\n\tswitch (c) {\n']
    for k in range(n):
        out.append('\tcase %d: { int v = c; if (c > %d) v += %d; r = v; break; }\n' % (k, k, k))
    out.append('\t}\n\treturn r;\n}\n')
    return out

def copies(n):
    m = max(n // 4, 2)
    out = ['int get(int);\n\nint copies(int c)\n{\n']
    out += ['\tint v%d = get(%d);\n' % (i, i) for i in range(m)]
    out.append('\tswitch (c) {\n')
    for k in range(n):
        out.append('\tcase %d: v%d = v%d; break;\n' % (k, (k + 1) % m, (7 * k + 3) % m))
    out.append('\t}\n\treturn ' + ' + '.join('v%d' % i for i in range(m)) + ';\n}\n')
    return out

def lexer(n):
    out = ['struct scanner {\n\tint lookahead;\n\tint symbol;\n\tvoid (*advance)(struct scanner *, int);\n'
           '\tvoid (*mark_end)(struct scanner *);\n\tint (*eof)(struct scanner *);\n};\n\n'
           'int lexer(struct scanner *s, int state)\n{\n'
           '\tint result = 0;\n\tint skip = 0;\n\tint eof = 0;\n\tint c;\n\tgoto start;\n'
           'next:\n\ts->advance(s, skip);\nstart:\n\tskip = 0;\n\tc = s->lookahead;\n'
           '\teof = s->eof(s);\n\tswitch (state) {\n']
    for k in range(n):
        out.append('\tcase %d:\n' % k)
        if k % 3 == 0:
            out.append('\t\tresult = 1;\n\t\ts->symbol = %d;\n\t\ts->mark_end(s);\n' % k)
        out.append('\t\tif (eof) { state = %d; goto next; }\n' % ((k + 1) % n))
        out.append('\t\tif (c == \' \') { skip = 1; state = %d; goto next; }\n' % k)
        if k % 2:
            for j, ch in enumerate((97, 48)):
                out.append('\t\tif (c == %d) { state = %d; goto next; }\n' % (ch + k % 7, (k * 3 + j + 1) % n))
        else:
            # A table of (character, next state) pairs searched in a loop.
            out.append('\t\t{\n\t\t\tstatic const unsigned short map[] = { %d, %d, %d, %d };\n'
                       '\t\t\tfor (unsigned i = 0; i < 4; i += 2)\n'
                       '\t\t\t\tif (map[i] == c) { state = map[i + 1]; goto next; }\n\t\t}\n'
                       % (97 + k % 7, (k * 3 + 1) % n, 48 + k % 7, (k * 3 + 2) % n))
        out.append('\t\treturn result;\n')
    out.append('\tdefault:\n\t\treturn 0;\n\t}\n}\n')
    return out

for row in sys.stdin:
    shape, n = row.split()[:2]
    for size in (int(n), 4 * int(n)):
        with open(os.path.join(work, '%s-%d.c' % (shape, size)), 'w') as f:
            f.write(''.join(globals()[shape](size)))
PY
)" "$work"

# "<milliseconds> <peak KB> <listing bytes>" of a command: the median
# time of $runs runs, the peak memory and the output size of the last.
timed() {
	local times=() start end peak
	for ((i = 0; i < runs; i++)); do
		start=$(date +%s%N)
		peak=$(/usr/bin/time -f '%M' "$@" 2>&1 >"$work/listing" | tail -1)
		end=$(date +%s%N)
		times+=("$(((end - start) / 1000000))")
	done
	echo "$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$((runs / 2 + 1))p") $peak $(wc -c <"$work/listing")"
}

ratio() {
	awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (a > 0 ? b / a : 0) }'
}

# The listing's own size is given too: where it grows faster than the
# input (a phi of each of the N/4 locals takes a source from each case),
# the cost can only follow it.
printf '%-12s %-24s %17s %17s %7s %7s %7s\n' 'shape N' program "N ms/KB" "4N ms/KB" 'time x' 'mem x' 'out x'
for row in "${rows[@]}"; do
	read -r shape n program options <<<"$row"
	read -r -a extra <<<"${options:-}"
	cmd=("$build/$program" "${extra[@]}" -nostdinc -Wno-decl)
	[[ $program == gcc ]] && cmd=(gcc -fsyntax-only -w)
	read -r t1 m1 o1 <<<"$(timed "${cmd[@]}" "$work/$shape-$n.c")"
	read -r t4 m4 o4 <<<"$(timed "${cmd[@]}" "$work/$shape-$((4 * n)).c")"
	printf '%-12s %-24s %7s %9s %7s %9s %7s %7s %7s\n' "$shape $n" "$program ${options:-}" "$t1" "$m1" "$t4" "$m4" \
		"$(ratio "$t1" "$t4")" "$(ratio "$m1" "$m4")" "$(ratio "$o1" "$o4")"
done
