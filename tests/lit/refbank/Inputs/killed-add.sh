#!/bin/sh
# Kills an add with SIGKILL while it is blocked opening a FIFO, after it has
# indexed the file before it; then shows the index rows and its soundness.
# usage: killed-add.sh REFBANK WORKDIR
refbank=$1
work=$2
cd "$work" || exit 1
printf 'int kept;\n' > old.c
printf 'int added;\n' > new.c
"$refbank" add -nostdinc old.c || exit 1
mkfifo blocked.c
"$refbank" add -nostdinc new.c blocked.c & pid=$!
# Wait (bounded) until the add blocks opening the FIFO, i.e. after it has
# indexed new.c: the kernel then shows the thread doing the work waiting
# for a writer.
tries=0
until grep -qs wait_for_partner /proc/$pid/task/*/wchan; do
  tries=$((tries + 1))
  [ $tries -gt 600 ] && { echo "add never reached blocked.c"; kill -9 $pid; exit 1; }
  sleep 0.1
done
kill -9 $pid
wait $pid
echo "killed status $?"
rm -f blocked.c
sqlite3 refbank.sqlite 'PRAGMA integrity_check' 'SELECT name FROM file ORDER BY name' \
  'SELECT symbol FROM refbank ORDER BY symbol'
"$refbank" search -f '%n'
echo "after rerun"
"$refbank" add -nostdinc new.c && "$refbank" search -f '%n'
