#!/usr/bin/env python3
"""Value check of unssa-listing: runs the listed code of C functions on
integer arguments and compares each result with the same function compiled
by the host's C compiler and run.

A fixture is a C file whose functions take and return integers. Lines of the
form

    // VALUES: int sum(int, int): 0 10; 3 3; -5 7

name a function, its return and parameter types, and the argument lists to
run it on, separated by semicolons. Every listed function is compiled with
the fixture and called on each argument list; its listing is interpreted on
the same arguments; the two results must agree.

usage:
  unssa_values.py --program UNSSA-LISTING [--variant OPTIONS]... [--cc CC] FIXTURE.c...
      each --variant runs the program once more with the options it names
      (separated by blanks); without one, the program runs once with none
  unssa_values.py --listing LISTING --expect-mismatch [--cc CC] FIXTURE.c
      interprets a given listing instead of running the program, and
      succeeds only when every function disagrees with the compiled code
      on some arguments (a check of the checker).

The interpreter knows the opcodes that integer code uses: arithmetic,
comparisons, conversions, select, copy, branches, switch, return, and loads
and stores of local objects. Anything else is an error, as is a run longer
than a million instructions. A division that traps on the machine (by zero,
or of the signed minimum by -1) and a load through anything but the address
of a local object fail the case, so code that computes them where the C
program does not is caught.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

CORVEL_ARGS = ['--arch=x86_64', '-nostdinc', '-Wno-decl']
STEP_LIMIT = 1000000

TYPE_WIDTHS = {
    'char': (8, True), 'signed char': (8, True), 'unsigned char': (8, False),
    'short': (16, True), 'unsigned short': (16, False),
    'int': (32, True), 'unsigned': (32, False), 'unsigned int': (32, False),
    'long': (64, True), 'unsigned long': (64, False),
    'long long': (64, True), 'unsigned long long': (64, False),
}


class Fault(Exception):
    pass


UNDEFINED = object()


def mask(value, width):
    return value & ((1 << width) - 1)


def signed(value, width):
    value = mask(value, width)
    return value - (1 << width) if value >> (width - 1) else value


# ---------------------------------------------------------------------------
# Fixtures

VALUES_LINE = re.compile(r'^\s*//\s*VALUES:\s*(.+?)\s+(\w+)\s*\(([^)]*)\)\s*:(.*)$')


class Case:
    def __init__(self, name, result_type, param_types, arg_lists):
        self.name = name
        self.result_type = result_type
        self.param_types = param_types
        self.arg_lists = arg_lists


def parse_type(text):
    text = ' '.join(text.split())
    if text not in TYPE_WIDTHS:
        raise Fault('unknown type "%s"' % text)
    return text


def read_cases(path):
    cases = []
    with open(path) as f:
        for line in f:
            m = VALUES_LINE.match(line)
            if not m:
                continue
            result_type = parse_type(m.group(1))
            params = [parse_type(p) for p in m.group(3).split(',') if p.strip()]
            arg_lists = []
            for chunk in m.group(4).split(';'):
                if not chunk.strip():
                    continue
                args = [int(a, 0) for a in chunk.split()]
                if len(args) != len(params):
                    raise Fault('%s: %d arguments for %d parameters' % (m.group(2), len(args), len(params)))
                arg_lists.append(args)
            cases.append(Case(m.group(2), result_type, params, arg_lists))
    if not cases:
        raise Fault('%s: no VALUES lines' % path)
    return cases


# ---------------------------------------------------------------------------
# The compiled side

def compiled_results(cc, fixture, cases, workdir):
    driver = os.path.join(workdir, 'driver.c')
    with open(driver, 'w') as f:
        f.write('#include <stdio.h>\n')
        for case in cases:
            f.write('%s %s(%s);\n' % (case.result_type, case.name, ', '.join(case.param_types) or 'void'))
        f.write('int main(void)\n{\n')
        for case in cases:
            is_signed = TYPE_WIDTHS[case.result_type][1]
            cast, fmt = ('long long', '%lld') if is_signed else ('unsigned long long', '%llu')
            for args in case.arg_lists:
                call_args = ', '.join('(%s)%dLL' % (t, a) for t, a in zip(case.param_types, args))
                f.write('\tprintf("%s\\n", (%s)%s(%s));\n' % (fmt, cast, case.name, call_args))
        f.write('\treturn 0;\n}\n')
    binary = os.path.join(workdir, 'values')
    subprocess.run([cc, '-O1', '-w', '-o', binary, driver, fixture], check=True)
    out = subprocess.run([binary], check=True, stdout=subprocess.PIPE, text=True).stdout.split()
    return [int(v) for v in out]


# ---------------------------------------------------------------------------
# The listing side

class Function:
    def __init__(self, name):
        self.name = name
        self.blocks = {}      # label -> list of (opcode, size, operand text)
        self.order = []       # labels in listing order


INSN = re.compile(r'^(\S+?)(?:\.(\d+))?(?:\s+(.*))?$')


def parse_listing(text):
    functions = {}
    current = None
    block = None
    for line in text.split('\n'):
        if not line.strip():
            continue
        if line.startswith('\t'):
            body = line[1:]
            if current is None or block is None:
                if current is None:
                    continue      # the lines of a symbol note
                raise Fault('instruction outside a block: %r' % line)
            m = INSN.match(body)
            current.blocks[block].append((m.group(1), int(m.group(2) or 0), m.group(3) or ''))
            continue
        if line.startswith('.globl '):
            continue
        if line.startswith('symbol '):
            current = None
            continue
        if line.startswith('.L'):
            block = line.strip()
            current.blocks[block] = []
            current.order.append(block)
            continue
        if line.endswith(':'):
            current = Function(line[:-1])
            functions[current.name] = current
            block = None
            continue
        raise Fault('unexpected line %r' % line)
    return functions


PSEUDO_NAME = re.compile(r'^(%r\d+|%arg\d+)(\(\w+\))?$')


class Frame:
    def __init__(self, function, args):
        self.function = function
        self.env = {}
        self.memory = {}
        for i, (value, width) in enumerate(args):
            self.env['%%arg%d' % (i + 1)] = (mask(value, width), width)

    # An operand: (value, width); width None for constants. Addresses are
    # tuples (symbol, offset). An undefined value may be copied, not used.
    def get(self, text, copying=False):
        text = text.strip()
        if text == 'UNDEF':
            if not copying:
                raise Fault('%s: UNDEF used' % self.function.name)
            return UNDEFINED, None
        if text.startswith('$'):
            return int(text[1:], 0), None
        m = PSEUDO_NAME.match(text)
        if m:
            key = m.group(1)
            if key not in self.env:
                raise Fault('%s: %s read before it is written' % (self.function.name, text))
            value = self.env[key]
            if value[0] is UNDEFINED and not copying:
                raise Fault('%s: %s is undefined' % (self.function.name, text))
            return value
        # A symbol, or the hidden count of an array's run-time size (m.dim2).
        if re.match(r'^[A-Za-z_]\w*(\.dim\d+)?$', text):
            return (text, 0), 64
        raise Fault('%s: operand %r not understood' % (self.function.name, text))

    def set(self, text, value, width):
        m = PSEUDO_NAME.match(text.strip())
        if not m:
            raise Fault('%s: cannot write %r' % (self.function.name, text))
        if not isinstance(value, tuple) and value is not UNDEFINED:
            value = mask(value, width)
        self.env[m.group(1)] = (value, width)


def arith(op, a, b, width):
    if isinstance(a, tuple) or isinstance(b, tuple):
        if op == 'add' and isinstance(a, tuple) and not isinstance(b, tuple):
            return (a[0], a[1] + signed(b, 64))
        if op == 'add' and isinstance(b, tuple) and not isinstance(a, tuple):
            return (b[0], b[1] + signed(a, 64))
        if op == 'sub' and isinstance(a, tuple) and not isinstance(b, tuple):
            return (a[0], a[1] - signed(b, 64))
        if op == 'sub' and isinstance(a, tuple) and isinstance(b, tuple) and a[0] == b[0]:
            return a[1] - b[1]
        raise Fault('arithmetic %s on addresses' % op)
    a, b = mask(a, width), mask(b, width)
    if op == 'add':
        return a + b
    if op == 'sub':
        return a - b
    if op == 'mul':
        return a * b
    if op == 'and':
        return a & b
    if op == 'or':
        return a | b
    if op == 'xor':
        return a ^ b
    if op == 'shl':
        return a << b
    if op == 'lsr':
        return a >> b
    if op == 'asr':
        return signed(a, width) >> b
    if op in ('divu', 'modu', 'divs', 'mods'):
        if b == 0:
            raise Fault('division by zero')
        if op == 'divu':
            return a // b
        if op == 'modu':
            return a % b
        sa, sb = signed(a, width), signed(b, width)
        # The quotient of the minimum by -1 does not fit: the machine
        # traps, as it does for a zero divisor.
        if sb == -1 and sa == -(1 << (width - 1)):
            raise Fault('division overflow')
        q = abs(sa) // abs(sb)
        if (sa < 0) != (sb < 0):
            q = -q
        return q if op == 'divs' else sa - q * sb
    raise Fault('opcode %s' % op)


COMPARES = {
    'seteq': ('=', None), 'setne': ('!=', None),
    'setlt': ('<', True), 'setle': ('<=', True), 'setgt': ('>', True), 'setge': ('>=', True),
    'setb': ('<', False), 'setbe': ('<=', False), 'seta': ('>', False), 'setae': ('>=', False),
}


def compare(op, a, b):
    relation, is_signed = COMPARES[op]
    (va, wa), (vb, wb) = a, b
    if isinstance(va, tuple) or isinstance(vb, tuple):
        if relation not in ('=', '!='):
            raise Fault('ordered comparison of addresses')
        equal = va == vb
        return int(equal if relation == '=' else not equal)
    # The listing does not show the width of compared constants; two
    # constants that fit in 32 bits are taken as ints.
    width = wa or wb or (32 if va < 1 << 32 and vb < 1 << 32 else 64)
    if is_signed:
        va, vb = signed(va, width), signed(vb, width)
    else:
        va, vb = mask(va, width), mask(vb, width)
    return int({'=': va == vb, '!=': va != vb, '<': va < vb, '<=': va <= vb,
                '>': va > vb, '>=': va >= vb}[relation])


def split_target(operands):
    target, _, rest = operands.partition(' <- ')
    return target, rest


MEMORY_OPERAND = re.compile(r'^(-?\d+)\[(.+)\]$')


def address_of(frame, operand):
    m = MEMORY_OPERAND.match(operand.strip())
    if not m:
        raise Fault('memory operand %r' % operand)
    base, _ = frame.get(m.group(2))
    if not isinstance(base, tuple):
        raise Fault('load or store through a non-address')
    return base[0], base[1] + int(m.group(1))


def load(frame, address, size):
    symbol, offset = address
    cells = []
    for i in range(size // 8):
        key = (symbol, offset + i)
        if key not in frame.memory:
            raise Fault('%s: load of unwritten memory %s+%d' % (frame.function.name, symbol, offset + i))
        cells.append(frame.memory[key])
    # An address is stored as itself in each of its bytes.
    if isinstance(cells[0], tuple):
        if any(cell != cells[0] for cell in cells) or len(cells) != 8:
            raise Fault('%s: load of part of an address' % frame.function.name)
        return cells[0]
    value = 0
    for i, cell in enumerate(cells):
        if isinstance(cell, tuple):
            raise Fault('%s: load of part of an address' % frame.function.name)
        value |= cell << (8 * i)
    return value


def store(frame, address, size, value):
    symbol, offset = address
    for i in range(size // 8):
        cell = value if isinstance(value, tuple) else (value >> (8 * i)) & 0xff
        frame.memory[(symbol, offset + i)] = cell


def switch_target(value, width, entries):
    default = None
    for entry in entries:
        cases, _, label = entry.partition(' -> ')
        cases = cases.strip()
        if cases == 'default':
            default = label.strip()
            continue
        low, _, high = cases.partition(' ... ')
        low = int(low)
        high = int(high) if high else low
        candidates = [signed(value, width)]
        if width < 64:
            candidates.append(mask(value, width))
        if any(low <= v <= high for v in candidates):
            return label.strip()
    if default is None:
        raise Fault('switch without a matching entry')
    return default


def run_function(function, args):
    frame = Frame(function, args)
    label = function.order[0]
    steps = 0
    while True:
        jumped = False
        for opcode, size, operands in function.blocks[label]:
            steps += 1
            if steps > STEP_LIMIT:
                raise Fault('%s: no return after %d instructions' % (function.name, STEP_LIMIT))
            if opcode == '<entry-point>':
                continue
            if opcode == 'ret':
                if not operands:
                    return None
                value, _ = frame.get(operands)
                return mask(value, size)
            if opcode == 'br':
                label = operands.strip()
                jumped = True
                break
            if opcode == 'cbr':
                cond, if_true, if_false = [p.strip() for p in operands.split(',')]
                value, _ = frame.get(cond)
                label = if_true if (isinstance(value, tuple) or value != 0) else if_false
                jumped = True
                break
            if opcode == 'switch':
                parts = [p.strip() for p in operands.split(',')]
                value, width = frame.get(parts[0])
                label = switch_target(value, size or width, parts[1:])
                jumped = True
                break
            if opcode in ('add', 'sub', 'mul', 'and', 'or', 'xor', 'shl', 'lsr', 'asr',
                          'divu', 'divs', 'modu', 'mods'):
                target, rest = split_target(operands)
                a, b = [frame.get(p)[0] for p in rest.split(',')]
                frame.set(target, arith(opcode, a, b, size), size)
                continue
            if opcode in COMPARES:
                target, rest = split_target(operands)
                a, b = [frame.get(p) for p in rest.split(',')]
                frame.set(target, compare(opcode, a, b), size)
                continue
            if opcode in ('not', 'neg', 'copy', 'symaddr'):
                target, rest = split_target(operands)
                value, width = frame.get(rest, copying=opcode == 'copy')
                if opcode == 'not':
                    value = ~value
                elif opcode == 'neg':
                    value = -value
                frame.set(target, value, size)
                continue
            if opcode in ('trunc', 'zext', 'sext', 'ptrcast', 'utptr', 'ptrtu'):
                target, rest = split_target(operands)
                m = re.match(r'^\((\d+)\)\s+(.*)$', rest)
                source_width = int(m.group(1))
                value, _ = frame.get(m.group(2))
                if isinstance(value, tuple):
                    if opcode in ('trunc', 'zext', 'sext'):
                        raise Fault('%s of an address' % opcode)
                elif opcode == 'sext':
                    value = signed(value, source_width)
                else:
                    value = mask(value, source_width)
                frame.set(target, value, size)
                continue
            if opcode == 'select':
                target, rest = split_target(operands)
                cond, if_true, if_false = [frame.get(p)[0] for p in rest.split(',')]
                chosen = if_true if (isinstance(cond, tuple) or cond != 0) else if_false
                frame.set(target, chosen, size)
                continue
            if opcode == 'load':
                target, rest = split_target(operands)
                frame.set(target, load(frame, address_of(frame, rest), size), size)
                continue
            if opcode == 'store':
                value_text, _, rest = operands.partition(' -> ')
                value, _ = frame.get(value_text)
                if not isinstance(value, tuple):
                    value = mask(value, size)
                store(frame, address_of(frame, rest), size, value)
                continue
            raise Fault('%s: opcode %s is not interpreted' % (function.name, opcode))
        if not jumped:
            raise Fault('%s: block %s falls through' % (function.name, label))


# ---------------------------------------------------------------------------

def check_listing(fixture, label, cases, expected, listing_text, expect_mismatch):
    """Compares the listing's results with the compiled ones; returns the
    number of disagreeing cases and the functions that agree on all."""
    functions = parse_listing(listing_text)
    index = 0
    mismatches = 0
    agreeing_functions = []
    for case in cases:
        agree = 0
        if case.name not in functions:
            raise Fault('%s: %s is not in the listing' % (fixture, case.name))
        width, is_signed = TYPE_WIDTHS[case.result_type]
        for args in case.arg_lists:
            want = expected[index]
            index += 1
            typed = [(a, TYPE_WIDTHS[t][0]) for t, a in zip(case.param_types, args)]
            try:
                got = run_function(functions[case.name], typed)
                got = signed(got, width) if is_signed else mask(got, width)
            except Fault as fault:
                got = 'fault: %s' % fault
            if got == want:
                agree += 1
                continue
            mismatches += 1
            if not expect_mismatch:
                print('%s%s: %s(%s) = %s, compiled: %s' % (fixture, label, case.name,
                      ', '.join(str(a) for a in args), got, want))
        print('%s%s: %s: %d of %d cases agree' % (os.path.basename(fixture), label, case.name,
              agree, len(case.arg_lists)))
        if agree == len(case.arg_lists):
            agreeing_functions.append(case.name)
    return mismatches, agreeing_functions


def listing_of(program, options, fixture):
    run = subprocess.run([program] + CORVEL_ARGS + options + [fixture],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        raise Fault('%s exits with %d: %s' % (program, run.returncode, run.stderr))
    return run.stdout


def check_fixture(fixture, options):
    """Returns True when the fixture passes."""
    cases = read_cases(fixture)
    with tempfile.TemporaryDirectory() as workdir:
        expected = compiled_results(options.cc, fixture, cases, workdir)
    if options.listing:
        with open(options.listing) as f:
            text = f.read()
        _, agreeing = check_listing(fixture, '', cases, expected, text, True)
        for name in agreeing:
            print('%s: %s agrees on every case, but a mismatch was expected' % (fixture, name))
        return not agreeing
    passed = True
    for variant in options.variant or ['']:
        label = ' (%s)' % variant if variant else ''
        text = listing_of(options.program, variant.split(), fixture)
        mismatches, _ = check_listing(fixture, label, cases, expected, text, False)
        passed = passed and mismatches == 0
    return passed


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--program', help='the unssa-listing program')
    parser.add_argument('--variant', action='append', default=[],
                        help='options for one more run of the program')
    parser.add_argument('--listing', help='a listing to interpret instead of running the program')
    parser.add_argument('--expect-mismatch', action='store_true')
    parser.add_argument('--cc', default='gcc')
    parser.add_argument('fixtures', nargs='+')
    options = parser.parse_args()
    if bool(options.program) == bool(options.listing) or bool(options.listing) != options.expect_mismatch:
        parser.error('give --program, or --listing with --expect-mismatch')
    failed = False
    for fixture in options.fixtures:
        try:
            if not check_fixture(fixture, options):
                failed = True
        except (Fault, subprocess.CalledProcessError) as fault:
            print('%s: %s' % (fixture, fault))
            failed = True
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
