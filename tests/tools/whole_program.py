#!/usr/bin/env python3
"""Whole-program check of the listings: each C program is built by the host
gcc and run, and its ir-listing (optimized and -fno-optim) and unssa-listing
are run by listing-run; standard output and exit status must agree.

usage:
  whole_program.py --build BUILD [options] [PROGRAM.c ...]
      [--csmith FIRST:COUNT | --csmith-seeds S1,S2,...] [--jobs N]
      [--keep DIR] [--variants LIST]
  whole_program.py --build BUILD --listing LISTING --expect-difference PROGRAM.c
      runs a given listing of the program instead of the programs' own,
      and succeeds only when it differs (a check of the check)

Programs are C files with a main; csmith programs come from the seeds
FIRST to FIRST+COUNT-1 (or the seeds listed), generated with the options
of --csmith-options.
The object file of gcc's build (gcc -O0 -g -c) gives listing-run the
initial bytes of the globals and the sizes of the locals.

Each program and variant ends in one of:
  agree    same output and exit status
  differ   another output or status, a trap (division by zero, a bad
           access, unreachable code reached ...) or a crash of a program
  skipped  the program is outside what the check can judge; the reason is
           counted: corvel reports an error, gcc's build fails or runs too
           long, the run needs what listing-run does not model, the step
           limit, or (only when the outputs differ) a floating constant
           that the listing prints rounded or a comparison of two constants
           whose width the listing does not show

The exit status is 1 when any run differs, or when --min-compared runs were
not reached; 0 otherwise.
"""

import argparse
import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

VARIANTS = {
    'ir': ('ir-listing', []),
    'ir-no-optim': ('ir-listing', ['-fno-optim']),
    'unssa': ('unssa-listing', []),
}
CSMITH_INCLUDE = '/usr/include/csmith'
# #pragma pack is not part of the checker's language (only the packed
# attribute is), so csmith is asked not to write it.
CSMITH_OPTIONS = '--no-packed-struct'
GCC_TIMEOUT = 10
RUN_TIMEOUT = 60


def x86_options():
    libgcc = subprocess.run(['gcc', '-print-libgcc-file-name'], stdout=subprocess.PIPE,
                            text=True, check=True).stdout.strip()
    return ['--arch=x86_64', '-multiarch-dir', 'x86_64-linux-gnu',
            '-gcc-base-dir', os.path.dirname(libgcc)]


class Program:
    def __init__(self, name, source, args=(), include=(), corvel=(), generate=None):
        self.name = name               # what reports call it
        self.source = source           # path of the C file
        self.args = list(args)         # program arguments
        self.include = list(include)   # extra -I and -D options for both sides
        self.corvel = list(corvel)     # options for corvel's programs only
        self.generate = generate       # writes the source first, when set


def run(command, timeout, **kw):
    try:
        return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              timeout=timeout, **kw)
    except subprocess.TimeoutExpired:
        return None


def expected(program, workdir):
    """gcc's object and result: (object path, stdout, status) or a skip reason."""
    obj = os.path.join(workdir, 'program.o')
    exe = os.path.join(workdir, 'program')
    built = run(['gcc', '-O0', '-g', '-w', '-c'] + program.include + [program.source, '-o', obj],
                120)
    if not built or built.returncode:
        return 'gcc does not compile it'
    linked = run(['gcc', obj, '-o', exe, '-lm'], 120)
    if not linked or linked.returncode:
        return 'gcc does not link it'
    result = run([exe] + program.args, GCC_TIMEOUT)
    if result is None:
        return "gcc's build runs too long"
    return obj, result.stdout, result.returncode


ERROR_LINE = re.compile(r'^[^:\n]+:\d+:\d+: error: (.*?):?$', re.M)
# What listing-run notes when the listing leaves it to guess, and the
# reason to skip a run that then differs.
GUESSES = [('rounded constant', 'floating constant printed rounded'),
           ('guessed comparison width', 'comparison of two constants of a width not shown')]
STATUS_LINE = re.compile(r'^listing-run: (exit (-?\d+)|abort|trap: .*|unsupported: .*|too long: .*)$', re.M)


def make_listing(options, program, variant, path):
    """Writes the variant's listing to path; None, or (verdict, detail)."""
    if variant == 'given':
        shutil.copy(options.listing, path)
        return None
    tool, flags = VARIANTS[variant]
    listing = run([os.path.join(options.build, tool)] + x86_options_cached() + flags +
                  program.corvel + program.include + [program.source], RUN_TIMEOUT)
    if listing is None:
        return 'differ', '%s runs too long' % tool
    if listing.returncode:
        return 'differ', '%s exits with %d: %s' % (tool, listing.returncode,
                                                  listing.stderr.decode(errors='replace')[-300:])
    errors = ERROR_LINE.findall(listing.stderr.decode(errors='replace'))
    if errors:
        return 'skipped', 'corvel error: ' + errors[0]
    with open(path, 'wb') as f:
        f.write(listing.stdout)
    return None


def listing_path(workdir, variant):
    return os.path.join(workdir, variant + '.listing')


def run_listing(options, program, variant, obj, workdir):
    """Runs one variant's listing: (how listing-run ended, what the run
    guessed or None, stdout), or (verdict, detail, None) when it did not end
    as a program."""
    path = listing_path(workdir, variant)
    ran = run([os.path.join(options.build, 'tests', 'listing-run'), '--object', obj,
               '--step-limit', str(options.step_limit), path] + program.args, RUN_TIMEOUT)
    if ran is None:
        return 'skipped', 'listing-run runs too long', None
    stderr = ran.stderr.decode(errors='replace')
    status = STATUS_LINE.findall(stderr)
    if ran.returncode or not status:
        return 'differ', 'listing-run fails: ' + stderr[-300:], None
    guess = None
    for note, reason in GUESSES:
        if 'listing-run: note: ' + note in stderr:
            guess = reason
    return status[-1][0], guess, ran.stdout


def compare(expected_out, expected_status, outcome, guess, got_out):
    if outcome.startswith('too long'):
        return 'skipped', 'step limit'
    if outcome.startswith('unsupported'):
        return 'skipped', 'listing-run: ' + outcome
    if outcome.startswith('trap'):
        return 'differ', outcome
    status = -6 if outcome == 'abort' else int(outcome.split()[1])
    if got_out == expected_out and status == expected_status:
        return 'agree', ''
    if guess:
        return 'skipped', guess
    if got_out != expected_out:
        return 'differ', 'output differs'
    return 'differ', 'exit status %d, gcc: %d' % (status, expected_status)


_X86 = []


def x86_options_cached():
    if not _X86:
        _X86.extend(x86_options())
    return _X86


def timed_check(options, program):
    start = time.monotonic()
    if program.generate:
        # In the worker, so that generating a long run's programs is shared
        # out as their checks are.
        program.generate()
    results = check_program(options, program)
    return results, time.monotonic() - start


def check_program(options, program):
    """Returns [(variant, verdict, detail)]."""
    workdir = tempfile.mkdtemp(prefix='whole-program-')
    try:
        # The listings first: a program that corvel rejects needs no build.
        made = {v: make_listing(options, program, v, listing_path(workdir, v))
                for v in options.variants}
        if all(made.values()):
            return [(v, made[v][0], made[v][1]) for v in options.variants]
        exp = expected(program, workdir)
        if isinstance(exp, str):
            return [(v, 'skipped', exp) for v in options.variants]
        obj, out, status = exp
        results = []
        for variant in options.variants:
            if made[variant]:
                results.append((variant,) + made[variant])
                continue
            outcome, guess, got = run_listing(options, program, variant, obj, workdir)
            if got is None:
                verdict, detail = outcome, guess
            else:
                verdict, detail = compare(out, status, outcome, guess, got)
            if verdict == 'differ' and options.keep:
                keep(options.keep, program, variant, workdir, out, got)
            results.append((variant, verdict, detail))
        return results
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def keep(directory, program, variant, workdir, expected_out, got_out):
    """Keeps what a difference needs for reduction."""
    target = os.path.join(directory, '%s.%s' % (os.path.basename(program.name), variant))
    os.makedirs(target, exist_ok=True)
    shutil.copy(program.source, os.path.join(target, 'program.c'))
    listing = listing_path(workdir, variant)
    if os.path.exists(listing):
        shutil.copy(listing, os.path.join(target, 'listing'))
    with open(os.path.join(target, 'expected'), 'wb') as f:
        f.write(expected_out)
    if got_out is not None:
        with open(os.path.join(target, 'got'), 'wb') as f:
            f.write(got_out)


def csmith_program(seed, directory, csmith_options):
    path = os.path.join(directory, 'csmith-%d.c' % seed)

    def generate():
        # csmith leaves a platform.info file in its working directory, one
        # per seed so that workers do not write the same file.
        cwd = os.path.join(directory, str(seed))
        os.makedirs(cwd, exist_ok=True)
        subprocess.run(['csmith', '-s', str(seed), '-o', path] + csmith_options.split(),
                       stdout=subprocess.DEVNULL, check=True, cwd=cwd)
    # The hash of every variable is printed (argument 1), so that a
    # difference shows where it starts. csmith writes one-bit signed
    # bit-fields, which corvel reports as an error unless told not to.
    return Program('csmith-%d' % seed, path, ['1'], ['-I' + CSMITH_INCLUDE],
                   ['-Wno-one-bit-signed-bitfield'], generate)


def missing_csmith():
    """One line that says what of csmith is missing and how to get it, or None."""
    header = os.path.join(CSMITH_INCLUDE, 'csmith.h')
    no_program = not shutil.which('csmith')
    no_header = not os.path.isfile(header)
    if no_program and no_header:
        what = 'csmith not found on PATH, nor its header %s' % header
    elif no_program:
        what = 'csmith not found on PATH'
    elif no_header:
        what = "csmith's header %s not found" % header
    else:
        return None
    return ('%s: %s: run scripts/bootstrap as root (apt-get install csmith libcsmith-dev)'
            % (os.path.basename(sys.argv[0]), what))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--build', required=True, help='the build directory of corvel')
    parser.add_argument('--csmith', help='FIRST:COUNT, csmith seeds to check')
    parser.add_argument('--csmith-seeds', help='S1,S2,..., csmith seeds to check')
    parser.add_argument('--listing', help='a listing to run instead of the programs\' own')
    parser.add_argument('--expect-difference', action='store_true')
    parser.add_argument('--csmith-options', default=CSMITH_OPTIONS)
    parser.add_argument('--variants', default=','.join(VARIANTS))
    parser.add_argument('--jobs', type=int, default=os.cpu_count() or 1)
    parser.add_argument('--step-limit', type=int, default=2000000000)
    parser.add_argument('--keep', help='a directory for the files of each difference')
    parser.add_argument('--min-compared', type=int, default=0,
                        help='fail unless this many csmith runs per variant were compared')
    parser.add_argument('--quiet', action='store_true', help='report differences only')
    parser.add_argument('--verbose', action='store_true',
                        help='report every run, with the seconds each program took')
    parser.add_argument('programs', nargs='*')
    options = parser.parse_args()
    options.variants = options.variants.split(',')
    for v in options.variants:
        if v not in VARIANTS:
            parser.error('unknown variant %s' % v)
    if bool(options.listing) != options.expect_difference or (
            options.listing and (len(options.programs) != 1 or options.csmith or options.csmith_seeds)):
        parser.error('--listing and --expect-difference go together, with one program')
    if options.listing:
        options.variants = ['given']
    # Without csmith the seeds cannot be checked; the run fails at once,
    # on one line, rather than on the first seed's traceback.
    if options.csmith or options.csmith_seeds:
        missing = missing_csmith()
        if missing:
            print(missing, file=sys.stderr)
            return 1
    x86_options_cached()

    programs = [Program(os.path.basename(p), p, [], []) for p in options.programs]
    generated = tempfile.mkdtemp(prefix='csmith-')
    seeds = []
    if options.csmith:
        first, count = (int(x) for x in options.csmith.split(':'))
        seeds += range(first, first + count)
    if options.csmith_seeds:
        seeds += [int(x) for x in options.csmith_seeds.split(',')]
    programs += [csmith_program(s, generated, options.csmith_options) for s in seeds]
    counts = {v: collections.Counter() for v in options.variants}
    if options.expect_difference:
        counts['given'] = collections.Counter()
    reasons = {v: collections.Counter() for v in options.variants}
    compared_csmith = collections.Counter()
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
            futures = {pool.submit(timed_check, options, p): p for p in programs}
            for future in concurrent.futures.as_completed(futures):
                program = futures[future]
                results, seconds = future.result()
                for variant, verdict, detail in results:
                    counts[variant][verdict] += 1
                    if verdict == 'skipped':
                        reasons[variant][detail] += 1
                    if verdict != 'skipped' and program.name.startswith('csmith-'):
                        compared_csmith[variant] += 1
                    if verdict == 'differ' or (verdict == 'skipped' and not options.quiet) or options.verbose:
                        print('%s (%s): %s%s%s' % (program.name, variant, verdict,
                                                   ': ' + detail if detail else '',
                                                   ' [%.1fs]' % seconds if options.verbose else ''),
                              flush=True)
    finally:
        shutil.rmtree(generated, ignore_errors=True)

    if options.expect_difference:
        return 0 if counts['given']['differ'] else 1
    failed = False
    for variant in options.variants:
        c = counts[variant]
        print('%-12s %d programs: %d agree, %d differ, %d skipped' % (
            variant, sum(c.values()), c['agree'], c['differ'], c['skipped']))
        for reason, n in sorted(reasons[variant].items(), key=lambda x: -x[1]):
            print('%12s %5d skipped: %s' % ('', n, reason))
        failed |= c['differ'] > 0
        if seeds and compared_csmith[variant] < options.min_compared:
            print('%-12s only %d csmith programs compared, fewer than %d' % (
                variant, compared_csmith[variant], options.min_compared))
            failed = True
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
