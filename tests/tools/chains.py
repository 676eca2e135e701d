#!/usr/bin/env python3
"""Writes C code made of long chains, the way generated code writes them.

usage: chains.py LENGTH SHAPE...
       chains.py --tally ir|xref < LISTING

Each SHAPE adds one declaration to the file on standard output, built on a
chain of LENGTH links; the fixtures generate their input with it at test
time instead of keeping megabytes of it. The values noted below are what a
correct reading gives for the chain, with n = LENGTH.

A listing of such code is as long as its chains; --tally sums it up so that
a fixture can check it whole. For an IR listing (of ir-listing or
unssa-listing) it prints, for each function in order, how many instructions
of each opcode it has, and the number of operands of each phi and the
number of cases of each switch; for a cross-reference listing, how many rows there
are of each kind (the rows without their positions).
"""
import collections
import re
import sys


def terms(pieces, separator):
    return separator.join(pieces)


def shape_sizes(n):
    # Array sizes fold the chains: n, 1, n and 7.
    ones = terms(['1'] * n, ' + ')
    ors = terms(['0'] * (n - 1) + ['5'], ' || ')
    choices = ''.join('%d ? %d : ' % (0, i) for i in range(1, n)) + str(n)
    commas = terms(['0'] * (n - 1) + ['7'], ', ')
    return ('char ones[%s];\n' % ones + 'char ors[%s];\n' % ors +
            'char choices[%s];\n' % choices + 'char commas[sizeof (%s) + 3];\n' % commas)


def shape_sum(n):
    # Returns n * (n - 1) / 2.
    return 'long sum(void)\n{\n\treturn 0L%s;\n}\n' % ''.join(' + %d' % i for i in range(1, n))


def shape_steps(n):
    # Adds n * (n - 1) / 2 to a, in n steps of a comma chain.
    return 'int steps(int a)\n{\n\treturn (%s);\n}\n' % terms(['a += %d' % i for i in range(n)], ', ')


def shape_any(n):
    # 1 when a is one of 0 .. n - 1: n compares.
    return 'int any(int a)\n{\n\treturn %s;\n}\n' % terms(['a == %d' % i for i in range(n)], ' || ')


def shape_same(n):
    # a == 7, asked n times.
    return 'int same(int a)\n{\n\treturn %s;\n}\n' % terms(['a == 7'] * n, ' || ')


def shape_pick(n):
    # 3 * a for a in 0 .. n - 1, else -1: an else-if chain of n arms.
    arms = ['\tif (a == 0)\n\t\treturn 0;\n']
    arms += ['\telse if (a == %d)\n\t\treturn %d;\n' % (i, 3 * i) for i in range(1, n)]
    return 'int pick(int a)\n{\n%s\treturn -1;\n}\n' % ''.join(arms)


def shape_choose(n):
    # The same as pick, as a chain of ?: operators.
    arms = ''.join('a == %d ? %d : ' % (i, 3 * i) for i in range(n))
    return 'int choose(int a)\n{\n\treturn %s-1;\n}\n' % arms


def shape_member(n):
    # 1 for a in 0 .. n - 1, else 0: a switch of n stacked case labels.
    labels = ''.join('\tcase %d:\n' % i for i in range(n))
    return 'int member(int a)\n{\n\tswitch (a) {\n%s\t\treturn 1;\n\t}\n\treturn 0;\n}\n' % labels


def shape_walk(n):
    # Follows n links of a list: a chain of n postfix operators.
    return ('struct node { struct node *next; };\n'
            'struct node *walk(struct node *p)\n{\n\treturn p%s;\n}\n' % ('->next' * n))


def shape_uses(n):
    # n uses of a, for the cross-reference walker.
    return 'int uses(int a)\n{\n\treturn %s;\n}\n' % terms(['a'] * n, ' + ')


def shape_flaws(n):
    # The deepest points of an else-if chain and of a sum, each an error
    # that checking reports only when it walks the whole chain.
    arms = ['\tif (a == 0)\n\t\treturn 0;\n']
    arms += ['\telse if (a == %d)\n\t\treturn %d;\n' % (i, i) for i in range(1, n - 1)]
    arms += ['\telse if (a == %d)\n\t\treturn p * 2;\n' % (n - 1)]
    return ('int flaws(int a, int *p)\n{\n%s\treturn p * 2%s;\n}\n'
            % (''.join(arms), ' + 1' * (n - 1)))


def shape_nest(n):
    # Not a chain: n parentheses around a constant, nesting n deep.
    return 'int nest = %s1%s;\n' % ('(' * n, ')' * n)


SHAPES = {
    'sizes': shape_sizes,
    'sum': shape_sum,
    'steps': shape_steps,
    'any': shape_any,
    'same': shape_same,
    'pick': shape_pick,
    'choose': shape_choose,
    'member': shape_member,
    'walk': shape_walk,
    'uses': shape_uses,
    'flaws': shape_flaws,
    'nest': shape_nest,
}


def tally_ir(lines):
    counts = collections.OrderedDict()
    function = None
    for line in lines:
        if re.match(r'^[A-Za-z_]\w*:$', line):
            function = line[:-1]
            counts[function] = collections.Counter()
        elif line.startswith('\t') and function and not line.startswith('\t<'):
            opcode = line.split()[0]
            counts[function][opcode] += 1
            if opcode.startswith('phi.'):
                operands = line.split('<-', 1)[1].count(',') + 1
                counts[function]['%s with %d operands' % (opcode, operands)] += 1
            elif opcode.startswith('switch'):
                counts[function]['%s with %d cases' % (opcode, line.count('->'))] += 1
    for function, opcodes in counts.items():
        for opcode in sorted(opcodes):
            print('%s %s %d' % (function, opcode, opcodes[opcode]))


def tally_xref(lines):
    counts = collections.Counter()
    for line in lines:
        fields = line.split()
        if len(fields) > 1 and re.match(r'^\d+:\d+$', fields[0]):
            counts[' '.join(fields[1:])] += 1
    for row in sorted(counts):
        print('%d %s' % (counts[row], row))


def main(argv):
    if len(argv) == 3 and argv[1] == '--tally' and argv[2] in ('ir', 'xref'):
        lines = sys.stdin.read().splitlines()
        (tally_ir if argv[2] == 'ir' else tally_xref)(lines)
        return
    if len(argv) < 3 or any(name not in SHAPES for name in argv[2:]):
        sys.exit('usage: chains.py LENGTH SHAPE... | --tally ir|xref  (shapes: %s)' % ' '.join(SHAPES))
    n = int(argv[1])
    sys.stdout.write('\n'.join(SHAPES[name](n) for name in argv[2:]))


if __name__ == '__main__':
    main(sys.argv)
