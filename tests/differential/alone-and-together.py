#!/usr/bin/env python3
"""Checks that several source files read in one run come out, file by file,
as each file does when it is read alone: no file may see the headers,
include guards or #pragma once marks of the files before it.

Three sets of sources are checked:
  - the .c files under the lit fixtures, with token-listing: all of them,
    or with "sample" (for the slow sanitizer build) those that hold
    preprocessor directives, which can leave state behind, and every
    eighth of the others, which can only suffer from it;
  - mazes of generated headers (six, or three with "sample"): guards,
    #pragma once, #include_next, computed includes, headers that bypass
    their guard on purpose, guards defined before their header or
    undefined later, empty macro arguments made into strings; read with
    token-listing, type-listing and xref-listing, diagnostics included;
  - a few files that include the C library's headers, when they are
    installed, with token-listing and type-listing.

Each set is read in one run in its order and in the reverse order.

usage: alone-and-together.py BUILD_DIR LIT_DIR WORK_DIR [all|sample]
"""

import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys

SEEDS = range(1, 7)
SAMPLE_SEEDS = range(1, 4)
HEADERS_PER_MAZE = 14
SOURCES_PER_MAZE = 6

failures = []


def run(program, options, files, cwd):
    """stdout, stderr and status of one run of a program."""
    env = dict(os.environ, ASAN_OPTIONS='detect_leaks=0')
    done = subprocess.run([program] + options + files, cwd=cwd, env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    return done.stdout.decode('latin-1'), done.stderr.decode('latin-1'), done.returncode


def first_difference(expected, got):
    a, b = expected.splitlines(), got.splitlines()
    for i in range(max(len(a), len(b))):
        left = a[i] if i < len(a) else '<end>'
        right = b[i] if i < len(b) else '<end>'
        if left != right:
            return 'line %d: alone %r, together %r' % (i + 1, left, right)
    return 'same lines, different ends'


def split_by_file(together, pieces, files, what):
    """Walks the output of one run along the outputs of the files alone;
    reports the first file whose part differs."""
    at = 0
    for name, piece in zip(files, pieces):
        part = together[at:at + len(piece)]
        if part != piece:
            failures.append('%s: %s: %s' % (what, name, first_difference(piece, part)))
            return
        at += len(piece)
    if at != len(together):
        failures.append('%s: output after the last file: %r' % (what, together[at:at + 200]))


def compare(program, options, files, cwd, what, streams=('stdout',), prefix=None, clean=False):
    """Reads each file alone and all of them in one run (in both orders).
    `prefix` is what a run prints before its first file (the start-up's
    output), printed once in a run of several files. Files that end their
    run with a fatal message (status 1) are left out, unless the files are
    meant to be `clean`: then each must be read without any error."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        alone = list(pool.map(lambda f: run(program, options, [f], cwd), files))
    if clean:
        for name, (_, err, status) in zip(files, alone):
            if status != 0:
                failures.append('%s: %s alone: status %d: %s' % (what, name, status, err[-300:]))
                return 0
    kept = [(f, r) for f, r in zip(files, alone) if r[2] != 1]
    if len(kept) < 2:
        failures.append('%s: fewer than two files could be read' % what)
        return 0
    head = prefix or ''
    for order in (kept, kept[::-1]):
        names = [f for f, _ in order]
        together = run(program, options, names, cwd)
        if together[2] == 1:
            failures.append('%s: the run of all files stopped: %s' % (what, together[1][-300:]))
            continue
        for index, stream in ((0, 'stdout'), (1, 'stderr')):
            if stream not in streams:
                continue
            pieces = []
            for name, result in order:
                text = result[index]
                if index == 0 and head:
                    if not text.startswith(head):
                        failures.append('%s: %s does not start with the start-up output' % (what, name))
                        return 0
                    text = text[len(head):]
                pieces.append(text)
            text = together[index]
            if index == 0 and head:
                text = text[len(head):]
            split_by_file(text, pieces, names, '%s (%s)' % (what, stream))
    return len(kept)


# ---------------------------------------------------------------------------
# The maze
# ---------------------------------------------------------------------------

KINDS = ['guard', 'once', 'none', 'if-guard', 'self-undef', 'outside', 'no-tokens',
         'next', 'guard-no-newline']


def body(tag, rng, includes):
    """Declarations that may be read any number of times in one file."""
    lines = ['#define M_%s 1' % tag,
             '#define S_%s(x) #x' % tag,
             'static int v_%s;' % tag]
    lines += includes
    for other in rng.sample(range(HEADERS_PER_MAZE), 2):
        lines += ['#ifdef M_a_h%d' % other,
                  'static int v_%s_sees_h%d;' % (tag, other),
                  '#endif']
    # An empty argument made into a string, right after the nested includes.
    lines.append('static char e_%s[sizeof S_%s()];' % (tag, tag))
    return lines


def include_line(tag, target, rng):
    form = rng.choice(['quoted', 'angle', 'macro', 'string-macro'])
    if form == 'quoted':
        return ['#include "%s"' % target]
    if form == 'angle':
        return ['#include <%s>' % target]
    if form == 'macro':
        return ['#define HDR_%s <%s>' % (tag, target), '#include HDR_%s' % tag]
    return ['#define STR_%s(x) #x' % tag, '#include STR_%s(%s)' % (tag, target)]


def wrap(kind, tag, lines):
    guard = 'G_' + tag
    if kind in ('guard', 'next', 'guard-no-newline'):
        return ['#ifndef ' + guard, '#define ' + guard] + lines + ['#endif']
    if kind == 'once':
        return ['#pragma once'] + lines
    if kind == 'none':
        return lines
    if kind == 'if-guard':
        # Read every time on purpose: the condition is no #ifndef guard.
        return ['#if !defined(%s) || defined(MULTI_%s)' % (guard, tag),
                '#define ' + guard] + lines + ['#endif']
    if kind == 'self-undef':
        return ['#ifndef ' + guard, '#define ' + guard] + lines + ['#undef ' + guard, '#endif']
    if kind == 'outside':
        return ['#ifndef ' + guard, '#define ' + guard] + lines + \
               ['#endif', 'static int tail_%s;' % tag]
    assert kind == 'no-tokens'
    return ['/* only conditionals */', '#ifdef NOTHING_' + tag, '#endif']


def write(path, lines, newline_at_end=True):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = '\n'.join(lines) + ('\n' if newline_at_end else '')
    with open(path, 'w') as f:
        f.write(text)


def make_maze(root, seed):
    rng = random.Random(seed)
    kinds = [KINDS[i % len(KINDS)] for i in range(HEADERS_PER_MAZE)]
    rng.shuffle(kinds)
    for n, kind in enumerate(kinds):
        tag = 'a_h%d' % n
        name = 'h%d.h' % n
        # Headers include only higher numbers, so unguarded ones end.
        later = list(range(n + 1, HEADERS_PER_MAZE))
        count = 1 if kind in ('none', 'if-guard', 'self-undef', 'outside') else 2
        includes = []
        for i, target in enumerate(rng.sample(later, min(count, len(later)))):
            includes += include_line('%s_%d' % (tag, i), 'h%d.h' % target, rng)
        if kind == 'next':
            includes.append('#include_next <%s>' % name)
            b_tag, c_tag = 'b_h%d' % n, 'c_h%d' % n
            write(os.path.join(root, 'b', name),
                  wrap('once', b_tag, body(b_tag, rng, ['#include_next <%s>' % name])))
            write(os.path.join(root, 'c', name), wrap('guard', c_tag, body(c_tag, rng, [])))
        lines = wrap(kind, tag, body(tag, rng, includes))
        write(os.path.join(root, 'a', name), lines, kind != 'guard-no-newline')
    sources = []
    for f in range(SOURCES_PER_MAZE):
        tag = 's%d' % f
        lines = ['#define S0(x) #x']
        # A guard defined before its header: the header gives nothing.
        if rng.random() < 0.5:
            lines.append('#define G_a_h%d' % rng.randrange(HEADERS_PER_MAZE))
        for step in range(rng.randint(4, 9)):
            n = rng.randrange(HEADERS_PER_MAZE)
            what = rng.random()
            if what < 0.55:
                lines += include_line('%s_%d' % (tag, step), 'h%d.h' % n, rng)
            elif what < 0.7:
                lines.append('#undef G_a_h%d' % n)
            elif what < 0.8:
                lines.append('#define MULTI_a_h%d' % n)
            elif what < 0.9:
                lines.append('static char e_%s_%d[sizeof S0()];' % (tag, step))
            else:
                lines += ['#ifdef M_a_h%d' % n, 'static int u_%s_h%d;' % (tag, n), '#endif']
        lines.append('int f_%s(void) { return 0; }' % tag)
        name = '%s.c' % tag
        write(os.path.join(root, 'src', name), lines)
        sources.append(name)
    return sources


def check_mazes(build, work, seeds):
    for seed in seeds:
        root = os.path.join(work, 'maze-%d' % seed)
        shutil.rmtree(root, ignore_errors=True)
        sources = make_maze(root, seed)
        cwd = os.path.join(root, 'src')
        options = ['-nostdinc', '-I../a', '-I../b', '-I../c', '-fmax-warnings=unlimited']
        what = 'maze %d' % seed
        compare(os.path.join(build, 'token-listing'), options, sources, cwd,
                what + ' token-listing', prefix=startup_output(build, options, cwd), clean=True)
        compare(os.path.join(build, 'type-listing'), options, sources, cwd,
                what + ' type-listing', streams=('stdout', 'stderr'), clean=True)
        compare(os.path.join(build, 'xref-listing'), options, sources, cwd,
                what + ' xref-listing', streams=('stdout', 'stderr'), clean=True)


def startup_output(build, options, cwd):
    return run(os.path.join(build, 'token-listing'), options, [], cwd)[0]


# ---------------------------------------------------------------------------
# The lit fixtures and the C library's headers
# ---------------------------------------------------------------------------

DIRECTIVE = re.compile(rb'^[ \t]*#', re.MULTILINE)


def check_fixtures(build, lit, sample):
    files = []
    for top, dirs, names in os.walk(lit):
        dirs.sort()
        files += [os.path.join(top, n) for n in sorted(names) if n.endswith('.c')]
    texts = {}
    for path in files:
        with open(path, 'rb') as f:
            texts[path] = f.read()
    # __DATE__ and __TIME__ tell when the run started, which differs
    # between the runs compared.
    files = [f for f in files if b'__DATE__' not in texts[f] and b'__TIME__' not in texts[f]]
    if sample:
        plain = [f for f in files if not DIRECTIVE.search(texts[f])]
        files = [f for f in files if DIRECTIVE.search(texts[f]) or plain.index(f) % 8 == 0]
    program = os.path.join(build, 'token-listing')
    return compare(program, [], files, lit, 'lit fixtures token-listing',
                   prefix=startup_output(build, [], lit))


LIBC_SOURCES = [
    ['stdio.h', 'stdlib.h', 'string.h'],
    ['stddef.h', 'stdint.h', 'errno.h', 'stdio.h'],
    ['stdarg.h', 'stddef.h', 'string.h', 'signal.h'],
    ['limits.h', 'stdlib.h', 'time.h', 'stddef.h'],
]


def check_libc(build, work):
    gcc = '/usr/lib/gcc/x86_64-linux-gnu/12'
    if not (os.path.isdir(gcc) and os.path.isdir('/usr/include/x86_64-linux-gnu')):
        return 0
    root = os.path.join(work, 'libc')
    shutil.rmtree(root, ignore_errors=True)
    names = []
    for i, headers in enumerate(LIBC_SOURCES):
        name = 'libc%d.c' % i
        write(os.path.join(root, name),
              ['#include <%s>' % h for h in headers] + ['static size_t n_%d;' % i])
        names.append(name)
    options = ['--arch=x86_64', '-multiarch-dir', 'x86_64-linux-gnu', '-gcc-base-dir', gcc]
    compare(os.path.join(build, 'token-listing'), options, names, root,
            'libc token-listing', prefix=startup_output(build, options, root), clean=True)
    return compare(os.path.join(build, 'type-listing'), options, names, root,
                   'libc type-listing', clean=True)


def main():
    if len(sys.argv) not in (4, 5) or sys.argv[4:] not in ([], ['all'], ['sample']):
        sys.exit(__doc__)
    build, lit, work = (os.path.abspath(a) for a in sys.argv[1:4])
    os.makedirs(work, exist_ok=True)
    sample = sys.argv[4:] == ['sample']
    fixtures = check_fixtures(build, lit, sample)
    seeds = SAMPLE_SEEDS if sample else SEEDS
    check_mazes(build, work, seeds)
    libc = check_libc(build, work)
    for failure in failures:
        print('FAIL:', failure)
    if failures:
        sys.exit(1)
    print('read alone and together alike: %d lit fixtures, %d mazes, %d files of C library headers'
          % (fixtures, len(seeds), libc))


if __name__ == '__main__':
    main()
