#!/usr/bin/env bash
# Times one of corvel's programs against the host's gcc on one large file:
# builds the Release configuration, runs both five times, alternating, and
# prints the median wall-clock time of each, their ratio, and the peak
# memory of one run of each.
#
# usage: bench/against-gcc.sh [--strict] PROGRAM GCC-MODE [FILE]
#   PROGRAM    token-listing, type-listing, ...
#   GCC-MODE   the gcc option of the same job: -E, -fsyntax-only, ...
#   --strict   fail when the program prints any diagnostic
#   FILE       defaults to the SQLite amalgamation in the shared corpus
#   BUILD_DIR  build directory (default: build-bench in the repository)
#   EXTRA_ARGS more options for the program, separated by blanks
set -euo pipefail

strict=0
if [[ ${1:-} == --strict ]]; then
	strict=1
	shift
fi
program=$1
gcc_mode=$2
root=$(cd "$(dirname "$0")/.." && pwd)
input=${3:-$root/../shared/corpus/sqlite3.c}
build=${BUILD_DIR:-$root/build-bench}
runs=5
corvel_args=(--arch=x86_64 -multiarch-dir x86_64-linux-gnu -gcc-base-dir /usr/lib/gcc/x86_64-linux-gnu/12)
read -r -a extra_args <<<"${EXTRA_ARGS:-}"
corvel_args+=("${extra_args[@]}")

if [[ ! -r $input ]]; then
	echo "against-gcc.sh: cannot read $input" >&2
	exit 1
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target "$program" >/dev/null
binary=$build/$program

# Diagnostics other than token-listing's identifier statistics.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
"$binary" "${corvel_args[@]}" "$input" >/dev/null 2>"$errors" || status=$?
diagnostics=$(grep -c -v -E '^(identifiers: [0-9]+ hits, [0-9]+ misses| *[0-9]+: [0-9]+ buckets)$' "$errors" || true)
if ((diagnostics > 0)) && ((strict)); then
	echo "against-gcc.sh: diagnostics from $program on $input:" >&2
	head -20 "$errors" >&2
	exit 1
fi

elapsed_ns() {
	local start end
	start=$(date +%s%N)
	"$@" >/dev/null 2>&1 || true
	end=$(date +%s%N)
	echo $((end - start))
}

median() {
	printf '%s\n' "$@" | sort -n | sed -n "$(($# / 2 + 1))p"
}

ours=() theirs=()
for ((i = 0; i < runs; i++)); do
	ours+=("$(elapsed_ns "$binary" "${corvel_args[@]}" "$input")")
	theirs+=("$(elapsed_ns gcc "$gcc_mode" "$input")")
done
ours_ns=$(median "${ours[@]}")
theirs_ns=$(median "${theirs[@]}")

# Peak resident memory of one run, in kilobytes.
peak_kb() {
	python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
}
ours_kb=$(peak_kb "$binary" "${corvel_args[@]}" "$input")
theirs_kb=$(peak_kb gcc "$gcc_mode" "$input")

seconds() { printf '%d.%03d' $(($1 / 1000000000)) $(($1 / 1000000 % 1000)); }
echo "file:        $input ($(stat -c %s "$input") bytes)"
echo "$program: status $status, $diagnostics diagnostic lines"
echo "$program: $(seconds "$ours_ns") s (median of $runs runs)"
echo "gcc $gcc_mode: $(seconds "$theirs_ns") s (median of $runs runs)"
awk -v a="$ours_ns" -v b="$theirs_ns" 'BEGIN { printf "ratio:       %.2f\n", a / b }'
echo "peak memory: $program $ours_kb KB, gcc $gcc_mode $theirs_kb KB"
