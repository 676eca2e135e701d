// The optimizer finishes, with the representation checked between the
// passes, on generated functions of the shapes that make passes loop,
// recurse or rescan: thousands of blocks in a row, hundreds of loops nested
// in each other, thousands of constant additions to one variable, thousands
// of labels joined by random gotos, a switch of thousands of cases and an
// else-if chain as deep as statements may nest. The generator writes the
// lines each listing must match: the calls that stay (for the maze, the
// set of labels that the entry reaches), or the one addition a chain folds
// to. Nothing but unused labels is reported on standard error.
//
// RUN: python3 %S/Inputs/gen-stress.py blocks 3000 > %t.blocks.c
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -vir %t.blocks.c 2>%t.blocks.err | FileCheck --match-full-lines %t.blocks.c
// RUN: FileCheck --allow-empty --check-prefix=QUIET --input-file=%t.blocks.err %s
//
// RUN: python3 %S/Inputs/gen-stress.py loops 300 > %t.loops.c
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -vir %t.loops.c 2>%t.loops.err | FileCheck --match-full-lines %t.loops.c
// RUN: FileCheck --allow-empty --check-prefix=QUIET --input-file=%t.loops.err %s
//
// RUN: python3 %S/Inputs/gen-stress.py chain 5000 > %t.chain.c
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -vir %t.chain.c 2>%t.chain.err | FileCheck --match-full-lines %t.chain.c
// RUN: FileCheck --allow-empty --check-prefix=QUIET --input-file=%t.chain.err %s
//
// RUN: python3 %S/Inputs/gen-stress.py maze 3000 > %t.maze.c
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -vir -fmax-warnings=unlimited %t.maze.c 2>%t.maze.err \
// RUN:   | grep -o 'f, [$][0-9a-fx]*' | env LC_ALL=C sort | FileCheck --match-full-lines %t.maze.c
// RUN: FileCheck --allow-empty --check-prefix=LABELS --input-file=%t.maze.err %s
//
// RUN: python3 %S/Inputs/gen-stress.py bitmaze 3000 > %t.bitmaze.c
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -vir -fmax-warnings=unlimited %t.bitmaze.c 2>%t.bitmaze.err | FileCheck --match-full-lines %t.bitmaze.c
// RUN: FileCheck --allow-empty --check-prefix=LABELS --input-file=%t.bitmaze.err %s
//
// RUN: python3 %S/Inputs/gen-stress.py switch 5000 > %t.switch.c
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -vir %t.switch.c 2>%t.switch.err | FileCheck --match-full-lines %t.switch.c
// RUN: FileCheck --allow-empty --check-prefix=QUIET --input-file=%t.switch.err %s
//
// RUN: python3 %S/Inputs/gen-stress.py elseif 900 > %t.elseif.c
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -vir %t.elseif.c 2>%t.elseif.err | FileCheck --match-full-lines %t.elseif.c
// RUN: FileCheck --allow-empty --check-prefix=QUIET --input-file=%t.elseif.err %s

// QUIET-NOT: {{.}}
// Labels no goto names are reported; nothing else is.
// LABELS-NOT: {{^.*: (error|internal|warning: [^u]).*$}}
