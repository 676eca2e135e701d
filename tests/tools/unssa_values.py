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
  unssa_values.py --runner LISTING-RUN --program UNSSA-LISTING [--variant OPTIONS]... [--cc CC] FIXTURE.c...
      each --variant runs the program once more with the options it names
      (separated by blanks); without one, the program runs once with none
  unssa_values.py --runner LISTING-RUN --listing LISTING --expect-mismatch [--cc CC] FIXTURE.c
      interprets a given listing instead of running the program, and
      succeeds only when every function disagrees with the compiled code
      on some arguments (a check of the checker).

The listing is run by listing-run (tests/tools/listing-run), which reads
both listing formats. A division that traps on the machine (by zero, or of
the signed minimum by -1) and a load or store outside the memory of the
program fail the case, so code that computes them where the C program does
not is caught; so does a run longer than a million instructions.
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
# The listing side: listing-run interprets the listing, one call per line.

def listing_results(runner, cc, fixture, cases, listing_text, workdir):
    """The listing's result of every case, in order: an integer, or the text
    of how the call ended when it did not return."""
    obj = os.path.join(workdir, 'fixture.o')
    subprocess.run([cc, '-O0', '-g', '-w', '-c', fixture, '-o', obj], check=True)
    listing = os.path.join(workdir, 'listing')
    with open(listing, 'w') as f:
        f.write(listing_text)
    calls = os.path.join(workdir, 'calls')
    with open(calls, 'w') as f:
        for case in cases:
            for args in case.arg_lists:
                f.write('%s %s\n' % (case.name, ' '.join(str(a) for a in args)))
    run = subprocess.run([runner, '--object', obj, '--step-limit', str(STEP_LIMIT),
                          '--calls', calls, listing],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        raise Fault('%s: %s' % (runner, run.stderr.strip()))
    results = []
    for line in run.stdout.splitlines():
        _, _, value = line.partition(': ')
        results.append(int(value) if value.isdigit() else value)
    return results


# ---------------------------------------------------------------------------

def check_listing(options, fixture, label, cases, expected, listing_text, expect_mismatch):
    """Compares the listing's results with the compiled ones; returns the
    number of disagreeing cases and the functions that agree on all."""
    with tempfile.TemporaryDirectory() as workdir:
        results = listing_results(options.runner, options.cc, fixture, cases, listing_text, workdir)
    index = 0
    mismatches = 0
    agreeing_functions = []
    for case in cases:
        agree = 0
        width, is_signed = TYPE_WIDTHS[case.result_type]
        for args in case.arg_lists:
            want = expected[index]
            got = results[index] if index < len(results) else 'no result'
            index += 1
            if isinstance(got, int):
                got = signed(got, width) if is_signed else mask(got, width)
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
        _, agreeing = check_listing(options, fixture, '', cases, expected, text, True)
        for name in agreeing:
            print('%s: %s agrees on every case, but a mismatch was expected' % (fixture, name))
        return not agreeing
    passed = True
    for variant in options.variant or ['']:
        label = ' (%s)' % variant if variant else ''
        text = listing_of(options.program, variant.split(), fixture)
        mismatches, _ = check_listing(options, fixture, label, cases, expected, text, False)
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
    parser.add_argument('--runner', required=True, help='the listing-run program')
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
