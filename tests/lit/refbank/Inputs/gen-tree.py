#!/usr/bin/env python3
"""Writes a source tree shaped like a large C code base: many source files,
each including a few hundred guarded headers that include each other.

usage: gen-tree.py DIR FILES HEADERS PER_FILE [DECLS [LOCALS]]

DIR/src/fNNN.c includes PER_FILE of the HEADERS headers DIR/include/hNNN.h;
each header includes two lower-numbered headers and declares DECLS extra
functions. Every header defines a struct, a macro, an enum, a global and an
inline function; every source file defines one global and one function that
uses what it included, and LOCALS static functions of its own whose names,
parameters and locals no other file has (as the names of real code bases
keep growing with the tree). The output depends on the arguments alone.
"""
import os
import sys


def header(n, decls):
    lines = [f'#ifndef H_{n}', f'#define H_{n}']
    for m in (n // 2, n // 3):
        if m != n:
            lines.append(f'#include "h{m}.h"')
    link = f'struct s_{n // 2}' if n else 'void'
    lines += [
        f'#define MAC_{n}(x) ((x) * {n} + 1)',
        f'struct s_{n} {{ int a; long b; {link} *link; unsigned flags : 3; }};',
        f'typedef struct s_{n} s_{n}_t;',
        f'enum e_{n} {{ E_{n}_A, E_{n}_B = {n} }};',
        f'extern int v_{n};',
        f'extern struct s_{n} g_{n}[4];',
        f'int f_{n}(struct s_{n} *p, int n);',
    ]
    for d in range(decls):
        lines.append(f'long d_{n}_{d}(s_{n}_t *p, const char *name, unsigned long flags);')
    lines += [
        f'static inline int i_{n}(const struct s_{n} *p)',
        f'{{',
        f'\treturn p->a + MAC_{n}(p->b) + v_{n};',
        f'}}',
        f'#endif',
    ]
    return '\n'.join(lines) + '\n'


def locals_of(i, count):
    lines = []
    for k in range(count):
        lines += [
            f'static long l_{i}_{k}(long p_{i}_{k}, struct s_{i}_{k} *q_{i}_{k})',
            f'{{',
            f'\tlong t_{i}_{k} = p_{i}_{k} * {k + 1};',
            f'\treturn t_{i}_{k} + (q_{i}_{k} ? q_{i}_{k}->m_{i}_{k} : 0);',
            f'}}',
        ]
    return lines


def source(i, headers, per_file, local_count):
    first = (i * 37) % headers
    chosen = [(first + k) % headers for k in range(per_file)]
    lines = [f'#include "h{n}.h"' for n in chosen]
    for k in range(local_count):
        lines.append(f'struct s_{i}_{k} {{ long m_{i}_{k}; }};')
    lines += locals_of(i, local_count)
    a, b = chosen[0], chosen[-1]
    lines += [
        f'int v_{a};',
        f'int use_{i}(struct s_{a} *p, s_{b}_t *q)',
        f'{{',
        f'\tint t = i_{a}(p) + f_{b}(q, E_{b}_B);',
        f'\tp->a = t;',
        f'\tq->link = 0;',
        f'\treturn g_{b}[1].b + v_{a};',
        f'}}',
    ]
    return '\n'.join(lines) + '\n'


def main():
    root = sys.argv[1]
    files, headers, per_file = (int(v) for v in sys.argv[2:5])
    decls = int(sys.argv[5]) if len(sys.argv) > 5 else 4
    local_count = int(sys.argv[6]) if len(sys.argv) > 6 else 0
    os.makedirs(os.path.join(root, 'include'), exist_ok=True)
    os.makedirs(os.path.join(root, 'src'), exist_ok=True)
    for n in range(headers):
        with open(os.path.join(root, 'include', f'h{n}.h'), 'w') as f:
            f.write(header(n, decls))
    for i in range(files):
        with open(os.path.join(root, 'src', f'f{i}.c'), 'w') as f:
            f.write(source(i, headers, per_file, local_count))


main()
