#!/bin/sh
# Runs two adds on one new database at the same time, a few rounds; both
# must finish with status 0 and leave a sound index holding both files.
# usage: concurrent-add.sh REFBANK WORKDIR
refbank=$1
work=$2
for round in 1 2 3 4; do
  dir=$work/round$round
  rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
  printf 'int first_%s;\n' $round > a.c
  printf 'int second_%s;\n' $round > b.c
  "$refbank" add -nostdinc a.c & first=$!
  "$refbank" add -nostdinc b.c & second=$!
  wait $first; echo "round $round first $?"
  wait $second; echo "round $round second $?"
  sqlite3 refbank.sqlite 'PRAGMA integrity_check' 'SELECT name FROM file ORDER BY name' \
    'SELECT symbol FROM refbank ORDER BY symbol'
done
