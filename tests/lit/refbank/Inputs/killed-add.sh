#!/bin/sh
# Kills an add with SIGKILL while it is blocked opening a FIFO that part.c
# includes, after it has indexed new.c; then shows the index rows and its
# soundness, and the rows of part.c once its header can be read.
# usage: killed-add.sh REFBANK WORKDIR
refbank=$1
work=$2
cd "$work" || exit 1
printf 'int kept;\n' > old.c
printf 'int added;\n' > new.c
printf 'int partial;\n#include "blocked.h"\nint after;\n' > part.c
"$refbank" add -nostdinc old.c || exit 1
mkfifo blocked.h
"$refbank" add -nostdinc new.c part.c & pid=$!
# Wait (bounded) until the add blocks opening the FIFO, i.e. after it has
# indexed new.c: the kernel then shows the thread doing the work waiting
# for a writer.
tries=0
until grep -qs wait_for_partner /proc/$pid/task/*/wchan; do
  tries=$((tries + 1))
  [ $tries -gt 600 ] && { echo "add never reached blocked.h"; kill -9 $pid; exit 1; }
  sleep 0.1
done
kill -9 $pid
wait $pid
echo "killed status $?"
rm -f blocked.h
sqlite3 refbank.sqlite 'PRAGMA integrity_check' 'SELECT name FROM file ORDER BY name' \
  'SELECT symbol FROM refbank ORDER BY symbol'
"$refbank" search -f '%n'
echo "after rerun"
printf 'int unblocked;\n' > blocked.h
"$refbank" add -nostdinc part.c && "$refbank" search -f '%n'
