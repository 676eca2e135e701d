#!/usr/bin/env bash
# Reduces a C program on which the whole-program check finds a difference,
# with creduce (apt-get install creduce), to a small program that still
# differs in the same variant.
#
# usage: tests/tools/reduce-difference.sh BUILD VARIANT PROGRAM.c [ARG...]
#   VARIANT is ir, ir-no-optim or unssa; ARGs are the program's arguments
#   (csmith programs take 1). The reduced program replaces PROGRAM.c (creduce
#   keeps the original as PROGRAM.c.orig).
#
# A candidate stays interesting when gcc builds it without the warnings that
# mark undefined behaviour, its build with the sanitizers runs cleanly,
# corvel reports no error on it, and its listing differs from gcc's build
# as the original does: by the same trap, by its output alone (with the same
# exit status), or by its exit status alone.
set -eu
if [ $# -lt 3 ]; then
	echo "usage: $0 BUILD VARIANT PROGRAM.c [ARG...]" >&2
	exit 2
fi
build=$(realpath "$1")
variant=$2
program=$(realpath "$3")
shift 3
case $variant in
ir) tool=ir-listing flags= ;;
ir-no-optim) tool=ir-listing flags=-fno-optim ;;
unssa) tool=unssa-listing flags= ;;
*) echo "$0: unknown variant $variant" >&2; exit 2 ;;
esac
libgcc=$(dirname "$(gcc -print-libgcc-file-name)")
test_script=$(mktemp /tmp/interesting.XXXXXX.sh)
trap 'rm -f "$test_script"' EXIT
cat > "$test_script" <<EOF
#!/usr/bin/env bash
f=$(basename "$program")
inc="-I/usr/include/csmith"
gcc -O1 -w -Werror=uninitialized -Werror=maybe-uninitialized -Werror=return-type \\
	-Werror=implicit-function-declaration -Werror=int-conversion -Werror=incompatible-pointer-types \\
	-Werror=implicit-int \\
	-Wuninitialized -Wmaybe-uninitialized -Wreturn-type \$inc -c "\$f" -o /dev/null 2>/dev/null || exit 1
gcc -O0 -g -fsanitize=address,undefined -fno-sanitize-recover=all \$inc "\$f" -o san -lm 2>/dev/null || exit 1
timeout 10 ./san $* > san.out 2>/dev/null || exit 1
gcc -O0 -g -w \$inc -c "\$f" -o prog.o && gcc prog.o -o prog -lm || exit 1
timeout 10 ./prog $* > expected; status=\$?
$build/$tool --arch=x86_64 -multiarch-dir x86_64-linux-gnu -gcc-base-dir $libgcc $flags \$inc \\
	-Wno-one-bit-signed-bitfield "\$f" > listing 2> errors || exit 1
grep -q ': error: ' errors && exit 1
timeout 60 $build/tests/listing-run --object prog.o listing $* > got 2> how || exit 1
grep -q 'listing-run: unsupported\|listing-run: too long\|rounded constant\|guessed comparison width' how && exit 1
case "\$1" in
trap:*) grep -qF "listing-run: \$1" how ;;
output) grep -q "listing-run: exit \$status\\\$" how && ! cmp -s expected got ;;
status) ! grep -q "listing-run: exit \$status\\\$" how && cmp -s expected got ;;
*) exit 1 ;;
esac
EOF
chmod +x "$test_script"
# The kind of difference, from the original program: the trap's message up
# to where it names the place, or "output", or "status".
kind_of() {
	local dir
	dir=$(mktemp -d)
	cp "$program" "$dir"
	(cd "$dir" && { "$test_script" probe >/dev/null 2>&1 || true; }
	 if grep -q 'listing-run: trap' how 2>/dev/null; then
		sed -n 's/^listing-run: \(trap: [^(]*\) (in .*/\1/p' how | tail -1
	 elif [ -f got ] && ! cmp -s expected got; then
		echo output
	 elif [ -f how ]; then
		echo status
	 fi)
	rm -rf "$dir"
}
kind=$(kind_of)
wrapper=$(mktemp /tmp/interesting.XXXXXX.sh)
trap 'rm -f "$test_script" "$wrapper"' EXIT
printf '#!/usr/bin/env bash\nexec %q %q\n' "$test_script" "$kind" > "$wrapper"
chmod +x "$wrapper"
if [ -z "$kind" ] || ! (dir=$(mktemp -d) && cp "$program" "$dir" && cd "$dir" && "$wrapper"); then
	echo "$0: $program does not show a difference in $variant" >&2
	exit 1
fi
echo "$0: reducing a difference of kind: $kind"
cd "$(dirname "$program")"
creduce --n 4 "$wrapper" "$program"
