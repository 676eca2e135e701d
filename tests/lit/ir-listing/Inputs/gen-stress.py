#!/usr/bin/env python3
"""Writes a C function of a given shape and size for the optimizer's
termination fixtures, followed by the FileCheck lines its listing must
match. The expected lines are worked out here from the program's meaning,
not from the optimizer: the calls that must stay, in order, or the one
constant a chain of additions folds to.

usage: gen-stress.py SHAPE SIZE [SEED]
"""
import random
import sys


def emit(lines, checks):
    for line in lines:
        print(line)
    for line in checks:
        print('// ' + line)


def constant_text(value):
    # The listing prints small values in decimal, others as hexadecimal of
    # the value's 32 bits.
    if -1000 <= value <= 1000:
        return '$%d' % value
    return '$0x%x' % value


def shape_blocks(n, rng):
    # n ifs in a row, each around a call that must stay: 2n blocks and more.
    lines = ['void f(int);', 'void blocks(int a, int b)', '{']
    checks = ['CHECK-LABEL: blocks:']
    for k in range(n):
        lines.append('\tif ((a ^ %d) & b) f(%d);' % (k, k))
        checks.append('CHECK: call        f, %s' % constant_text(k))
    lines.append('}')
    checks += ['CHECK: ret', 'CHECK-NOT: {{error|internal}}']
    emit(lines, checks)


def shape_loops(n, rng):
    # n loops nested in each other, the innermost calling f with the sum of
    # every counter; the call and the return stay.
    lines = ['void f(int);', 'void loops(int n)', '{']
    lines.append('\tint %s;' % ', '.join('i%d' % k for k in range(n)))
    for k in range(n):
        lines.append('\tfor (i%d = 0; i%d < n; i%d++)' % (k, k, k))
    lines.append('\t\tf(%s);' % ' + '.join('i%d' % k for k in range(n)))
    lines.append('}')
    checks = ['CHECK-LABEL: loops:', 'CHECK: call        f, {{%r[0-9]+}}',
              'CHECK: ret', 'CHECK-NOT: {{error|internal}}']
    emit(lines, checks)


def shape_chain(n, rng):
    # x += c; x -= c; ... n times over an argument: one addition of the
    # sum, wrapped to 32 bits, is left.
    lines = ['int chain(int x)', '{']
    total = 0
    for _ in range(n):
        c = rng.randrange(1, 100000)
        if rng.random() < 0.5:
            lines.append('\tx += %d;' % c)
            total += c
        else:
            lines.append('\tx -= %d;' % c)
            total -= c
    lines += ['\treturn x;', '}']
    total &= 0xffffffff
    checks = ['CHECK-LABEL: chain:', 'CHECK-NEXT: .L{{[0-9]+}}:', 'CHECK-NEXT: <entry-point>']
    if total == 0:
        checks.append('CHECK-NEXT: ret.32      %arg1')
    else:
        checks += ['CHECK-NEXT: add.32      %%r{{[0-9]+}} <- %%arg1, %s' % constant_text(total),
                   'CHECK-NEXT: ret.32      %r{{[0-9]+}}']
    emit(lines, checks)


def shape_maze(n, rng):
    # n labels, each jumping, on the result of a call of its own, to one of
    # two labels picked at random: a flow graph with loops entered from many
    # sides. No two tests are related, so the calls that stay are exactly
    # those of the labels that label 0 reaches.
    lines = ['int f(int);', 'void maze(void)', '{']
    targets = []
    for k in range(n):
        a, b = rng.randrange(n), rng.randrange(n)
        targets.append((a, b))
        lines.append('L%d:\tif (f(%d)) goto L%d; else goto L%d;' % (k, k, a, b))
    lines.append('}')
    reached, work = {0}, [0]
    while work:
        k = work.pop()
        for t in targets[k]:
            if t not in reached:
                reached.add(t)
                work.append(t)
    # The listing's calls, cut down to their argument and sorted bytewise
    # (sort under LC_ALL=C), are exactly these.
    calls = sorted('f, ' + constant_text(k) for k in reached)
    checks = ['CHECK: ' + calls[0]]
    checks += ['CHECK-NEXT: ' + c for c in calls[1:]]
    checks.append('CHECK-NOT: {{.}}')
    emit(lines, checks)


def shape_bitmaze(n, rng):
    # n labels, each calling f and then jumping on one bit of the argument
    # to one of two labels picked at random. Labels share their bits, so a
    # test often repeats one made on the way in: branch threading gets to
    # work on a graph full of loops. Label 0 is the entry and keeps its call.
    lines = ['void f(int);', 'void bitmaze(int x)', '{']
    for k in range(n):
        lines.append('L%d:\tf(%d);' % (k, k))
        lines.append('\tif (x & %d) goto L%d; else goto L%d;' %
                     (1 << (k % 31), rng.randrange(n), rng.randrange(n)))
    lines.append('}')
    checks = ['CHECK-LABEL: bitmaze:', 'CHECK: call        f, $0']
    emit(lines, checks)


def shape_switch(n, rng):
    # One switch of n cases, every case a call, half of them falling
    # through into the next.
    lines = ['void f(int);', 'void cases(int x)', '{', '\tswitch (x) {']
    for k in range(n):
        lines.append('\tcase %d: f(%d);%s' % (k * 3, k, ' break;' if k % 2 else ''))
    lines += ['\t}', '}']
    checks = ['CHECK-LABEL: cases:', 'CHECK: switch.32   %arg1, {{.*}}']
    checks += ['CHECK: call        f, %s' % constant_text(k) for k in range(n)]
    checks += ['CHECK: ret', 'CHECK-NOT: {{error|internal}}']
    emit(lines, checks)


def shape_elseif(n, rng):
    # if (x == 0) f(0); else if (x == 1) f(1); ... n deep.
    lines = ['void f(int);', 'void chain_if(int x)', '{']
    for k in range(n):
        lines.append('\t%sif (x == %d) f(%d);' % ('else ' if k else '', k * 7, k))
    lines.append('}')
    checks = ['CHECK-LABEL: chain_if:']
    checks += ['CHECK: call        f, %s' % constant_text(k) for k in range(n)]
    checks += ['CHECK: ret', 'CHECK-NOT: {{error|internal}}']
    emit(lines, checks)


SHAPES = {
    'blocks': shape_blocks,
    'loops': shape_loops,
    'chain': shape_chain,
    'maze': shape_maze,
    'bitmaze': shape_bitmaze,
    'switch': shape_switch,
    'elseif': shape_elseif,
}

if __name__ == '__main__':
    shape, size = sys.argv[1], int(sys.argv[2])
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    SHAPES[shape](size, random.Random(seed))
