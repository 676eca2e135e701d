#!/usr/bin/env python3
"""Growth sweep: how the cost of each program grows with the size of its input.

Each shape (--list shows them) is a C file generated at a size N and at
4N; every program (token-listing, type-listing, xref-listing, ir-listing,
unssa-listing and refbank add) runs on both, and the table gives, per
shape and program:

  N s, 4N s   CPU seconds (user + system) of the run: the median of up to
              --runs runs, N and 4N alternating; a run over 0.25 s is not
              repeated, except to confirm a time flag: then both sizes run
              as many times again, each repeated unless over 5 s, and the
              medians of all the runs count. CPU time rather than
              wall-clock time, since other jobs share the machine.
  time x      4N s / N s
  mem x       the growth of the peak memory (maximum resident set, from
              /usr/bin/time) above the program's peak on an empty file, so
              that the memory every run starts with does not hide growth:
              (peak 4N - empty) / (peak N - empty)
  4N MB       peak 4N - empty, in MiB
  out x       the growth of the listing: the bytes on standard output (for
              refbank, the size of the database)
  limit       the growth allowed: F x max(E, out x), where E is the growth
              of the shape's work at 4 times the size (4 for most shapes;
              16 for the computed gotos, whose flow graph has N^2 edges)
              and F is 1.5 for shapes of linear work and 1.3 for the
              others. A program cannot print a listing faster than it grows,
              hence out x.
  FLAG        time: time x > limit (and 4N s exceeds limit x N s by 0.05 s
              or more, so that start-up and timer noise at small sizes do
              not count); mem: mem x > limit (by 2 MiB or more at 4N, the
              granularity of the allocators); TIMEOUT: a run over the
              --timeout (wall clock), when the N run times out, the 4N run
              is skipped; ERROR: a run that exited with a status other than 0
              or wrote a diagnostic (its first line follows the table).

gcc -fsyntax-only can be added as a peer (--programs ...,gcc); it is never
flagged. Shapes may add runs of their own: the ssa group also runs
ir-listing -fno-mem2reg, which leaves the locals to the memory-operation
pass and its dead-store removal.

usage: bench/growth-sweep.py [options] [BUILD_DIR]
  BUILD_DIR        build directory (default: build/release in the
                   repository); configured as Release when it has none yet,
                   and the programs are built in it first
  --quick          every N divided by 4 (a minute or so)
  --scale F        every N multiplied by F
  --shapes LIST    shapes or groups, separated by commas (default: all);
                   --list shows them
  --programs LIST  programs, separated by commas; a program may take
                   options, as in 'ir-listing -fno-optim' (default:
                   token-listing,type-listing,xref-listing,ir-listing,
                   unssa-listing,refbank)
  --runs R         runs of each size (default 3)
  --timeout S      seconds of wall clock for one run (default 120)
  --jobs J         shape and program pairs timed at once (default 1; more
                   than one makes the times noisier)
  --keep DIR       keep the generated files in DIR
  --list           print the shapes, their groups and sizes, and stop
  --emit SHAPE N   print SHAPE at size N and stop (bench/function-size.sh
                   takes its inputs from here)

It is a benchmark, not a test: nothing runs it in ctest. The exit status is
0 even when rows are flagged.
"""
import argparse
import concurrent.futures
import os
import shlex
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'tools'))
import chains  # noqa: E402  (the long-chain shapes of the lit fixtures)

PROGRAMS = ['token-listing', 'type-listing', 'xref-listing', 'ir-listing', 'unssa-listing', 'refbank']
OPTIONS = ['-nostdinc', '-Wno-decl']


class Shape:
    def __init__(self, name, group, n, make, note, grows=4, extra=()):
        self.name, self.group, self.n, self.make, self.note = name, group, n, make, note
        self.grows = grows            # growth of the work at 4 times the size
        self.extra = list(extra)      # more runs: a program with options

    def slack(self):
        return 1.5 if self.grows <= 4 else 1.3


SHAPES = {}


def shape(group, n, grows=4, extra=(), name=None):
    def add(make):
        key = name or make.__name__.replace('_', '-')
        SHAPES[key] = Shape(key, group, n, make, (make.__doc__ or '').strip(), grows, extra)
        return make
    return add


def one_function(body, head='int s, t, arr[8192];\n\n', params='int a, int b'):
    return '%sint f(%s)\n{\n%s\treturn s;\n}\n' % (head, params, ''.join(body))


# Statements repeated in one function, I the statement's index.

@shape('stmt', 500, name='if')
def stmt_if(n):
    """if (a) s++;"""
    return one_function('\tif (a) s++;\n' for i in range(n))


@shape('stmt', 500, name='if-else')
def stmt_if_else(n):
    """if (a == I) s++; else t++;"""
    return one_function('\tif (a == %d) s++; else t++;\n' % i for i in range(n))


@shape('stmt', 500, name='switch-one')
def stmt_switch_one(n):
    """switch (a) { case I: s++; }"""
    return one_function('\tswitch (a) { case %d: s++; }\n' % i for i in range(n))


@shape('stmt', 500, name='if-mask')
def stmt_if_mask(n):
    """if (a & I) { s |= I; t++; }"""
    return one_function('\tif (a & %d) { s |= %d; t++; }\n' % (i, i) for i in range(n))


@shape('stmt', 500, name='if-array')
def stmt_if_array(n):
    """if (a) arr[I]++;"""
    return one_function('\tif (a) arr[%d]++;\n' % i for i in range(n))


@shape('stmt', 500, name='for-count')
def stmt_for_count(n):
    """for (b = 0; b < I; b++) s += b;"""
    return one_function('\tfor (b = 0; b < %d; b++) s += b;\n' % i for i in range(n))


# Computed gotos: every goto *p may reach every label whose address is
# taken, so the flow graph has N^2 edges.

@shape('goto', 250, grows=16, name='goto-computed')
def goto_computed(n):
    """{ void *lI = &&KI; if (a == I) goto *lI; KI: s++; }"""
    return one_function('\t{ void *l%d = &&K%d; if (a == %d) goto *l%d; K%d: s++; }\n' % (i, i, i, i, i)
                        for i in range(n))


@shape('goto', 256, grows=16, name='goto-threaded')
def goto_threaded(n):
    """a threaded interpreter: a static table of N label addresses, N handlers each ending in goto *table[*pc++]"""
    out = ['int run(const unsigned char *pc)\n{\n\tint acc = 0;\n\tstatic void *table[] = { ',
           ', '.join('&&L%d' % i for i in range(n)), ' };\n\tgoto *table[*pc++];\n']
    out += ['L%d:\n\tacc += %d;\n\tif (acc > %d)\n\t\treturn acc;\n\tgoto *table[*pc++];\n' % (i, i, 1000 + i)
            for i in range(n)]
    out.append('}\n')
    return ''.join(out)


# File scope: declarations, types, definitions and initializers.

@shape('file', 20000)
def globals(n):
    """int gI = I;"""
    return ''.join('int g%d = %d;\n' % (i, i) for i in range(n))


@shape('file', 10000)
def externs(n):
    """extern int xI; and one function that adds them up"""
    return (''.join('extern int x%d;\n' % i for i in range(n)) +
            one_function(['\ts += x%d;\n' % i for i in range(n)], head='int s;\n'))


@shape('file', 20000)
def typedefs(n):
    """typedef tJ tI; tI vI; with J = I - 1 in chains of 16 from int"""
    return ''.join('typedef %s t%d;\nt%d v%d;\n' % ('int' if i % 16 == 0 else 't%d' % (i - 1), i, i, i)
                   for i in range(n))


@shape('file', 5000)
def struct_types(n):
    """struct sI { int a; long b; struct sJ *next; char name[I % 32 + 1]; }; with J = I - 1"""
    return ''.join('struct s%d { int a; long b; struct s%d *next; char name[%d]; };\n' % (i, max(i - 1, 0), i % 32 + 1)
                   for i in range(n))


@shape('file', 20000)
def enumerators(n):
    """one enum of N constants eI = J + 1 (J = I - 1), and an array sized by the last"""
    body = ',\n'.join('\te%d = %s' % (i, 'e%d + 1' % (i - 1) if i else '0') for i in range(n))
    return 'enum big {\n%s\n};\nint last[e%d];\n' % (body, n - 1)


@shape('file', 20000)
def union_members(n):
    """one union of N members of assorted types"""
    kinds = ['int', 'long', 'char', 'double', 'short', 'void *', 'float', 'unsigned']
    return 'union big {\n%s};\nunion big u;\n' % ''.join('\t%s m%d;\n' % (kinds[i % 8], i) for i in range(n))


@shape('file', 20000)
def bitfields(n):
    """one struct of N bit-fields of 1 to 7 bits"""
    return 'struct bits {\n%s};\nstruct bits b;\n' % ''.join('\tunsigned f%d : %d;\n' % (i, i % 7 + 1)
                                                           for i in range(n))


@shape('file', 5000)
def functions(n):
    """int fI(int x) { return x * I + gI; } with a global each"""
    return ''.join('int g%d;\nint f%d(int x)\n{\n\treturn x * %d + g%d;\n}\n' % (i, i, i, i) for i in range(n))


@shape('file', 5000)
def call_chain(n):
    """static int fI(int x) { return fJ(x) + I; } with J = I - 1, and one extern caller of the last"""
    out = ['static int f0(int x)\n{\n\treturn x;\n}\n']
    out += ['static int f%d(int x)\n{\n\treturn f%d(x) + %d;\n}\n' % (i, i - 1, i) for i in range(1, n)]
    out.append('int top(int x)\n{\n\treturn f%d(x);\n}\n' % (n - 1))
    return ''.join(out)


@shape('file', 10000)
def strings(n):
    """const char *sI = "the Ith string of the file";"""
    return ''.join('const char *s%d = "the %dth string of the file";\n' % (i, i) for i in range(n))


@shape('file', 50000)
def array_init(n):
    """int tab[] = { 0, 1, 2, ... };"""
    return 'int tab[] = {\n%s\n};\n' % ',\n'.join('\t%d' % i for i in range(n))


@shape('file', 10000)
def struct_init(n):
    """struct pt { int x, y; const char *name; } pts[] = { { I, -I, "pI" }, ... };"""
    return ('struct pt { int x, y; const char *name; } pts[] = {\n%s\n};\n'
            % ',\n'.join('\t{ %d, -%d, "p%d" }' % (i, i, i) for i in range(n)))


@shape('file', 20000)
def designated(n):
    """int tab[N] = { [N-1-I] = I, ... }: designators in descending order"""
    return 'int tab[%d] = {\n%s\n};\n' % (n, ',\n'.join('\t[%d] = %d' % (n - 1 - i, i) for i in range(n)))


@shape('file', 5000)
def handler_table(n):
    """int hI(int); and a table of their addresses"""
    return (''.join('int h%d(int);\n' % i for i in range(n)) +
            'int (*const table[])(int) = {\n%s\n};\n' % ',\n'.join('\th%d' % i for i in range(n)))


# The preprocessor.

@shape('pp', 20000)
def macros(n):
    """#define MI (I + 1) and int vI = MI;"""
    return ''.join('#define M%d (%d + 1)\nint v%d = M%d;\n' % (i, i, i, i) for i in range(n))


@shape('pp', 10000)
def function_macros(n):
    """#define FI(x, y) ((x) * I + (y)) and int vI = FI(I, 2);"""
    return ''.join('#define F%d(x, y) ((x) * %d + (y))\nint v%d = F%d(%d, 2);\n' % (i, i, i, i, i)
                   for i in range(n))


@shape('pp', 10000)
def macro_chains(n):
    """#define AI (AJ + 1) with J = I - 1 in chains of 16, and int vI = AI;"""
    return ''.join('#define A%d %s\nint v%d = A%d;\n' % (i, '1' if i % 16 == 0 else '(A%d + 1)' % (i - 1), i, i)
                   for i in range(n))


@shape('pp', 10000)
def conditionals(n):
    """#if / #elif / #else around each declaration, on macros defined before"""
    out = ['#define ON 1\n']
    for i in range(n):
        out.append('#if defined(ON) && %d %% 3 == 0\nint c%d;\n#elif %d %% 2\nlong c%d;\n#else\nshort c%d;\n#endif\n'
                   % (i, i, i, i, i))
    return ''.join(out)


@shape('pp', 20000)
def redefinitions(n):
    """#define X I, int vI = X; #undef X: one name defined N times"""
    return ''.join('#define X %d\nint v%d = X;\n#undef X\n' % (i, i) for i in range(n))


@shape('pp', 10000)
def paste_stringize(n):
    """const char *CAT(s, I) = STR(I); through ## and #"""
    return ('#define CAT(a, b) a##b\n#define STR2(x) #x\n#define STR(x) STR2(x)\n' +
            ''.join('const char *CAT(s, %d) = STR(%d);\n' % (i, i) for i in range(n)))


@shape('pp', 20000)
def long_macro(n):
    """one macro of N terms, expanded 4 times"""
    return '#define LONG %s\n%s' % (' + '.join(str(i % 10) for i in range(n)),
                                    ''.join('long l%d = LONG;\n' % i for i in range(4)))


# Within one function: statements, declarations and control flow. The
# first ten are the shapes of bench/function-size.sh.

def add_up(count, term):
    return ['\tint s = 0;\n'] + ['\ts += %s;\n' % term(i) for i in range(count)] + ['\treturn s;\n}\n']


@shape('func', 5000)
def locals(n):
    """one block that declares N locals, sets each and adds them up"""
    return ''.join(['int locals(int a)\n{\n'] + ['\tint v%d = a + %d;\n' % (i, i) for i in range(n)] +
                   add_up(n, lambda i: 'v%d' % i))


@shape('func', 20000)
def params(n):
    """a function of N parameters with an empty body"""
    return 'void params(%s)\n{\n}\n' % ', '.join('int p%d' % i for i in range(n))


@shape('func', 5000)
def structs(n):
    """one block of N two-member struct locals, set and added up"""
    return ''.join(['struct pair { int a, b; };\n\nint structs(int a)\n{\n'] +
                   ['\tstruct pair v%d = { a + %d, %d };\n' % (i, i, i) for i in range(n)] +
                   add_up(n, lambda i: 'v%d.a + v%d.b' % (i, i)))


@shape('func', 5000)
def live(n):
    """one block that loads N values through a pointer and adds them"""
    return ''.join(['int live(const int *p)\n{\n'] + ['\tint v%d = p[%d];\n' % (i, i) for i in range(n)] +
                   add_up(n, lambda i: 'v%d' % i))


@shape('func', 5000)
def addressed(n):
    """N locals, each passed by address to a call, then added up"""
    return ''.join(['void use(int *);\n\nint addressed(int a)\n{\n'] +
                   ['\tint v%d = a + %d;\n' % (i, i) for i in range(n)] + ['\tuse(&v%d);\n' % i for i in range(n)] +
                   add_up(n, lambda i: 'v%d' % i))


@shape('func', 5000)
def arrays(n):
    """one block of N two-element arrays, set and added up"""
    return ''.join(['int arrays(int a)\n{\n'] +
                   ['\tint v%d[2];\n\tv%d[0] = a + %d;\n\tv%d[1] = %d;\n' % (i, i, i, i, i) for i in range(n)] +
                   add_up(n, lambda i: 'v%d[0] + v%d[1]' % (i, i)))


@shape('func', 10000)
def members(n):
    """a struct of N members, each read once"""
    return ''.join(['struct wide {\n'] + ['\tint m%d;\n' % i for i in range(n)] +
                   ['};\n\nint members(const struct wide *p)\n{\n'] + add_up(n, lambda i: 'p->m%d' % i))


@shape('func', 2000, name='inline')
def inline_calls(n):
    """N calls of a small inline function in a row"""
    return ''.join(['static inline int step(int x)\n{\n\treturn x * 3 + 1;\n}\n\nint calls(int a)\n{\n\tint s = a;\n'] +
                   ['\ts = step(s);\n'] * n + ['\treturn s;\n}\n'])


@shape('func', 2000)
def ifs(n):
    """N locals, each set in its own if, added up at the end"""
    return ''.join(['int ifs(int a)\n{\n'] +
                   ['\tint v%d = 0;\n\tif (a > %d)\n\t\tv%d = a;\n' % (i, i, i) for i in range(n)] +
                   add_up(n, lambda i: 'v%d' % i))


@shape('func', 2000)
def loopifs(n):
    """the same inside a loop, each added up right after its if"""
    return ''.join(['int loopifs(int a, int n)\n{\n\tint s = 0;\n\tfor (int k = 0; k < n; k++) {\n'] +
                   ['\t\tint v%d = k;\n\t\tif (a > %d)\n\t\t\tv%d = a;\n\t\ts += v%d;\n' % (i, i, i, i) for i in range(n)] +
                   ['\t}\n\treturn s;\n}\n'])


@shape('func', 500)
def nested_ifs(n):
    """N nests of 8 ifs, each testing a and b against I"""
    nest = '\tif (a > %d) {\n\t\tif (b < %d) {\n\t\t\tif (a != b) {\n\t\t\t\tif (a & %d) {\n' \
           '\t\t\t\t\tif (b & 1) {\n\t\t\t\t\t\tif (a > b) {\n\t\t\t\t\t\t\tif (b > %d) {\n' \
           '\t\t\t\t\t\t\t\tif (a < %d)\n\t\t\t\t\t\t\t\t\ts++;\n\t\t\t\t\t\t\t}\n\t\t\t\t\t\t}\n' \
           '\t\t\t\t\t}\n\t\t\t\t} else t++;\n\t\t\t}\n\t\t}\n\t}\n'
    return one_function(nest % (i, i, i, i, i + 100) for i in range(n))


@shape('func', 2000)
def long_switch(n):
    """one switch of N cases: s += I; break;"""
    return one_function(['\tswitch (a) {\n'] + ['\tcase %d: s += %d; break;\n' % (i, i) for i in range(n)] +
                        ['\tdefault: t++;\n\t}\n'])


@shape('func', 500)
def loops(n):
    """while (b > I) { b--; if (b == 2I) break; if (b & 1) continue; s++; } and a do-while"""
    return one_function('\twhile (b > %d) { b--; if (b == %d) break; if (b & 1) continue; s++; }\n'
                        '\tdo { t += %d; } while (t < %d);\n' % (i, 2 * i, i, i) for i in range(n))


@shape('func', 500)
def nested_loops(n):
    """N nests of three for loops"""
    return one_function('\tfor (int i = 0; i < a; i++)\n\t\tfor (int j = i; j < b; j++)\n'
                        '\t\t\tfor (int k = 0; k < %d; k++)\n\t\t\t\ts += i * j + k;\n' % (i % 9 + 1)
                        for i in range(n))


@shape('func', 5000)
def calls(n):
    """s += g(a, I); with g external"""
    return 'int g(int, int);\n' + one_function('\ts += g(a, %d);\n' % i for i in range(n))


@shape('func', 1000)
def gotos(n):
    """lI: if (a == I) goto lJ; s++; with J = N - 1 - I: gotos forward, then backward"""
    return one_function('l%d:\n\tif (a == %d) { a--; goto l%d; }\n\ts++;\n' % (i, i, n - 1 - i) for i in range(n))


@shape('func', 5000)
def blocks(n):
    """{ int x = a + I; s += x * 2; } N blocks of their own local"""
    return one_function('\t{ int x = a + %d; s += x * 2; }\n' % i for i in range(n))


@shape('func', 5000)
def local_strings(n):
    """puts("message number I");"""
    return 'int puts(const char *);\n' + one_function('\tputs("message number %d");\n' % i for i in range(n))


@shape('func', 5000)
def compound_literals(n):
    """s += ((struct pt){ a, I }).y;"""
    return 'struct pt { int x, y; };\n' + one_function('\ts += ((struct pt){ a, %d }).y;\n' % i for i in range(n))


@shape('func', 2000)
def ternaries(n):
    """s += a > I ? I : b;"""
    return one_function('\ts += a > %d ? %d : b;\n' % (i, i) for i in range(n))


@shape('func', 2000)
def conditions(n):
    """if (a > I && (b < I || a == b)) s++;"""
    return one_function('\tif (a > %d && (b < %d || a == b)) s++;\n' % (i, i) for i in range(n))


@shape('func', 5000)
def floats(n):
    """d = d * 1.5 + I; in a double"""
    return one_function(['\tdouble d = a;\n'] + ['\td = d * 1.5 + %d;\n' % i for i in range(n)] +
                        ['\ts = (int)d;\n'])


@shape('func', 5000)
def pointers(n):
    """p += I % 7; s += *p; through an int pointer"""
    return one_function(['\tint *p = arr;\n'] + ['\tp += %d; s += *p;\n' % (i % 7) for i in range(n)])


@shape('func', 20000)
def local_table(n):
    """static const int tab[] = { 0, 1, ... }; inside the function, and int t[4] = { a, ... } N/16 times"""
    return one_function(['\tstatic const int tab[] = {\n%s\n\t};\n' % ',\n'.join('\t\t%d' % i for i in range(n))] +
                        ['\t{ int t[4] = { a, %d, b, %d }; s += t[a & 3] + tab[a]; }\n' % (i, i)
                         for i in range(n // 16)])


@shape('func', 5000)
def statement_expressions(n):
    """s += ({ int x = a; x + I; });"""
    return one_function('\ts += ({ int x = a; x + %d; });\n' % i for i in range(n))


@shape('func', 5000)
def repeated(n):
    """s += a * 3 + b; N times: one expression whose copies all lie in one block"""
    return one_function('\ts += a * 3 + b;\n' for i in range(n))


@shape('func', 5000)
def casts(n):
    """s += (short)(a + I) + (unsigned char)b;"""
    return one_function('\ts += (short)(a + %d) + (unsigned char)b;\n' % i for i in range(n))


@shape('func', 2000)
def struct_copies(n):
    """struct pt vI = p0; vI.x += I; p0 = vI;"""
    return 'struct pt { int x, y, z[4]; };\n' + one_function(
        ['\tstruct pt p0 = { a, b };\n'] + ['\tstruct pt v%d = p0; v%d.x += %d; p0 = v%d;\n' % (i, i, i, i)
                                           for i in range(n)] + ['\ts = p0.x;\n'])


# Long chains in one expression or statement: the shapes of
# tests/tools/chains.py (bench/long-chains.sh times them at one size).

for key in ('sum', 'steps', 'any', 'same', 'pick', 'choose', 'member', 'walk', 'uses'):
    SHAPES['chain-' + key] = Shape('chain-' + key, 'chain', 5000 if key in ('pick', 'choose') else 10000,
                                   chains.SHAPES[key],
                                   'tests/tools/chains.py ' + key)


# SSA construction and dead-store removal.

@shape('ssa', 2000, extra=['ir-listing -fno-mem2reg'])
def cases(n):
    """a switch of N cases, each with its own local set in an if"""
    out = ['int cases(int c)\n{\n\tint r = 0;\n\tswitch (c) {\n']
    for k in range(n):
        out.append('\tcase %d: { int v = c; if (c > %d) v += %d; r = v; break; }\n' % (k, k, k))
    out.append('\t}\n\treturn r;\n}\n')
    return ''.join(out)


@shape('ssa', 250, extra=['ir-listing -fno-mem2reg'])
def copies(n):
    """N/4 locals set from calls, a switch of N cases each copying one local into another, then their sum;
    each local's phi after the switch takes a source from every case: the listing grows with N^2"""
    m = max(n // 4, 2)
    out = ['int get(int);\n\nint copies(int c)\n{\n']
    out += ['\tint v%d = get(%d);\n' % (i, i) for i in range(m)]
    out.append('\tswitch (c) {\n')
    for k in range(n):
        out.append('\tcase %d: v%d = v%d; break;\n' % (k, (k + 1) % m, (7 * k + 3) % m))
    out.append('\t}\n\treturn ' + ' + '.join('v%d' % i for i in range(m)) + ';\n}\n')
    return ''.join(out)


@shape('ssa', 500, extra=['ir-listing -fno-mem2reg'])
def lexer(n):
    """the lexer of a generated parser: a loop around a switch over N states, each with a few ifs or a loop
    over a table, setting the next state; without SSA form (-fno-mem2reg) each state's read of the result
    becomes a phi of the states that set it, and that listing grows with N^2"""
    out = ['struct scanner {\n\tint lookahead;\n\tint symbol;\n\tvoid (*advance)(struct scanner *, int);\n'
           '\tvoid (*mark_end)(struct scanner *);\n\tint (*eof)(struct scanner *);\n};\n\n'
           'int lexer(struct scanner *s, int state)\n{\n'
           '\tint result = 0;\n\tint skip = 0;\n\tint eof = 0;\n\tint c;\n\tgoto start;\n'
           'next:\n\ts->advance(s, skip);\nstart:\n\tskip = 0;\n\tc = s->lookahead;\n'
           '\teof = s->eof(s);\n\tswitch (state) {\n']
    for k in range(n):
        out.append('\tcase %d:\n' % k)
        if k % 3 == 0:
            out.append('\t\tresult = 1;\n\t\ts->symbol = %d;\n\t\ts->mark_end(s);\n' % k)
        out.append('\t\tif (eof) { state = %d; goto next; }\n' % ((k + 1) % n))
        out.append('\t\tif (c == \' \') { skip = 1; state = %d; goto next; }\n' % k)
        if k % 2:
            for j, ch in enumerate((97, 48)):
                out.append('\t\tif (c == %d) { state = %d; goto next; }\n' % (ch + k % 7, (k * 3 + j + 1) % n))
        else:
            # A table of (character, next state) pairs searched in a loop.
            out.append('\t\t{\n\t\t\tstatic const unsigned short map[] = { %d, %d, %d, %d };\n'
                       '\t\t\tfor (unsigned i = 0; i < 4; i += 2)\n'
                       '\t\t\t\tif (map[i] == c) { state = map[i + 1]; goto next; }\n\t\t}\n'
                       % (97 + k % 7, (k * 3 + 1) % n, 48 + k % 7, (k * 3 + 2) % n))
        out.append('\t\treturn result;\n')
    out.append('\tdefault:\n\t\treturn 0;\n\t}\n}\n')
    return ''.join(out)


# Running and measuring.

class Run:
    def __init__(self, cpu=0.0, peak=0, out=0, status='ok', message=''):
        self.cpu, self.peak, self.out, self.status, self.message = cpu, peak, out, status, message


def command(build, program, path, work):
    """The command line of one run, and the file whose size is its output (None: standard output)."""
    words = shlex.split(program)
    if words[0] == 'gcc':
        return ['gcc', '-fsyntax-only', '-w'] + words[1:] + [path], None
    if words[0] == 'refbank':
        database = os.path.join(work, 'refbank-%d.sqlite' % threading.get_ident())
        for suffix in ('', '-journal', '-wal', '-shm'):
            if os.path.exists(database + suffix):
                os.unlink(database + suffix)
        return [os.path.join(build, 'refbank'), '-D', database, 'add'] + OPTIONS + words[1:] + [path], database
    return [os.path.join(build, words[0])] + OPTIONS + words[1:] + [path], None


def run_once(build, program, path, work, timeout):
    argv, product = command(build, program, path, work)
    report = os.path.join(work, 'time-%d' % threading.get_ident())
    child = subprocess.Popen(['/usr/bin/time', '-f', '%M', '-o', report] + argv, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, cwd=work, start_new_session=True)
    expired = threading.Event()

    def expire():
        expired.set()
        try:
            os.killpg(child.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    timer = threading.Timer(timeout, expire)
    timer.start()
    errors = []
    reader = threading.Thread(target=lambda: errors.append(child.stderr.read()))
    reader.start()
    out = 0
    while True:
        chunk = child.stdout.read(1 << 20)
        if not chunk:
            break
        out += len(chunk)
    reader.join()
    # The usage of /usr/bin/time includes that of the program it waited for.
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    timer.cancel()
    cpu = usage.ru_utime + usage.ru_stime
    if expired.is_set():
        return Run(cpu, usage.ru_maxrss, out, 'TIMEOUT')
    try:
        with open(report) as f:
            lines = f.read().split()
        peak = int(lines[-1])
    except (OSError, ValueError, IndexError):
        peak = usage.ru_maxrss
    if product:
        out = os.path.getsize(product) if os.path.exists(product) else 0
    # token-listing reports its identifier table on standard error.
    diagnostics = [line for line in errors[0].decode(errors='replace').splitlines()
                   if not line.startswith(('identifiers: ', 'Command exited')) and
                   not (line.strip().split(':')[0].isdigit() and line.strip().endswith('buckets'))]
    if child.returncode != 0 or (diagnostics and not program.startswith('gcc')):
        return Run(cpu, peak, out, 'ERROR', (diagnostics or ['exit status %d' % child.returncode])[0])
    return Run(cpu, peak, out)


def measure_pair(build, program, small, large, work, runs, timeout, repeat_below=0.25, results=None):
    """Runs N and 4N alternately, each up to `runs` times more while its runs take under `repeat_below`
    seconds; adds the runs to `results` (a list of both sizes' runs) and returns it."""
    results = results or [[], []]
    for _ in range(runs):
        for done, path in zip(results, (small, large)):
            if done and (done[-1].status != 'ok' or done[-1].cpu > repeat_below):
                continue
            if path == large and results[0][-1].status == 'TIMEOUT':
                results[1] = [Run(status='SKIPPED')]
                continue
            done.append(run_once(build, program, path, work, timeout))
    return results


def summary(done):
    """The median CPU time, the largest peak and the last size of the runs of one size."""
    bad = [r for r in done if r.status != 'ok']
    if bad:
        return bad[0]
    return Run(statistics.median(r.cpu for r in done), max(r.peak for r in done), done[-1].out)


def growth(a, b):
    return b / a if a > 0 else None


def fmt(value, form='%.2f'):
    return '-' if value is None else form % value


def main():
    parser = argparse.ArgumentParser(usage='%(prog)s [options] [BUILD_DIR]', description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter, add_help=True)
    parser.add_argument('build', nargs='?', default=os.path.join(ROOT, 'build', 'release'), metavar='BUILD_DIR')
    parser.add_argument('--quick', action='store_true')
    parser.add_argument('--scale', type=float, default=1.0)
    parser.add_argument('--shapes', default='')
    parser.add_argument('--programs', default=','.join(PROGRAMS))
    parser.add_argument('--runs', type=int, default=3)
    parser.add_argument('--timeout', type=float, default=120.0)
    parser.add_argument('--jobs', type=int, default=1)
    parser.add_argument('--keep')
    parser.add_argument('--list', action='store_true')
    parser.add_argument('--emit', nargs=2, metavar=('SHAPE', 'N'))
    args = parser.parse_args()

    if args.emit:
        name, n = args.emit
        if name not in SHAPES:
            sys.exit('growth-sweep.py: no shape %s (--list shows them)' % name)
        sys.stdout.write(SHAPES[name].make(int(n)))
        return 0
    scale = args.scale / 4 if args.quick else args.scale
    if args.list:
        for s in SHAPES.values():
            print('%-8s %-22s %6d  %s' % (s.group, s.name, max(int(s.n * scale), 1), ' '.join(s.note.split())))
        return 0

    wanted = [w for w in args.shapes.split(',') if w]
    unknown = [w for w in wanted if w not in SHAPES and w not in {s.group for s in SHAPES.values()}]
    if unknown:
        sys.exit('growth-sweep.py: no shape or group %s (--list shows them)' % ', '.join(unknown))
    shapes = [s for s in SHAPES.values() if not wanted or s.name in wanted or s.group in wanted]
    programs = [p.strip() for p in args.programs.split(',') if p.strip()]
    known = PROGRAMS + ['gcc']
    for p in programs:
        if shlex.split(p)[0] not in known:
            sys.exit('growth-sweep.py: no program %s (programs: %s)' % (p, ', '.join(known)))

    build = os.path.abspath(args.build)
    targets = sorted({shlex.split(p)[0] for p in programs} - {'gcc'})
    if not os.path.exists(os.path.join(build, 'build.ninja')):
        subprocess.run(['cmake', '-S', ROOT, '-B', build, '-G', 'Ninja', '-DCMAKE_BUILD_TYPE=Release'],
                       check=True, stdout=subprocess.DEVNULL)
    subprocess.run(['cmake', '--build', build, '--target'] + targets, check=True, stdout=subprocess.DEVNULL)

    temporary = None
    if args.keep:
        work = os.path.abspath(args.keep)
        os.makedirs(work, exist_ok=True)
    else:
        temporary = tempfile.TemporaryDirectory(prefix='growth-sweep.')
        work = temporary.name

    # The peak memory of each program on an empty file: what every run starts with.
    empty = os.path.join(work, 'empty.c')
    open(empty, 'w').close()
    baseline = {}
    for p in programs + sorted({e for s in shapes for e in s.extra}):
        peaks = [run_once(build, p, empty, work, args.timeout).peak for _ in range(3)]
        baseline[p] = statistics.median(peaks)

    jobs = []
    for s in shapes:
        n = max(int(s.n * scale), 1)
        paths = []
        for size in (n, 4 * n):
            path = os.path.join(work, '%s-%d.c' % (s.name, size))
            with open(path, 'w') as f:
                f.write(s.make(size))
            paths.append(path)
        runs = programs + [e for e in s.extra if shlex.split(e)[0] in {shlex.split(p)[0] for p in programs}]
        for p in runs:
            jobs.append((s, n, p, paths[0], paths[1]))

    print('programs run with %s; %s; load average %s' % (' '.join(OPTIONS), build,
                                                        ' '.join(open('/proc/loadavg').read().split()[:3])))
    print('empty file peak KB: %s' % ', '.join('%s %d' % (p, baseline[p]) for p in baseline))
    header = '%-22s %6s %-26s %8s %8s %7s %7s %7s %7s %6s  %s' % (
        'shape', 'N', 'program', 'N s', '4N s', 'time x', 'mem x', '4N MB', 'out x', 'limit', 'FLAG')
    print(header)
    print('-' * len(header))
    sys.stdout.flush()

    def evaluate(s, p, one, four):
        """The growths of time, memory and listing, the limit and the flags of a row."""
        ok = one.status == four.status == 'ok'
        base = baseline[p]
        mem_one, mem_four = max(one.peak - base, 0), max(four.peak - base, 0)
        time_x = growth(one.cpu, four.cpu) if ok else None
        mem_x = growth(mem_one, mem_four) if ok else None
        out_x = growth(one.out, four.out) if ok else None
        limit = s.slack() * max(s.grows, out_x or 0)
        flags = [status for status in ('TIMEOUT', 'ERROR') if status in (one.status, four.status)]
        if ok and not p.startswith('gcc'):
            if time_x is not None and time_x > limit and four.cpu - limit * one.cpu >= 0.05:
                flags.append('time')
            if mem_four - limit * mem_one >= 2048:
                flags.append('mem')
        return time_x, mem_x, mem_four, out_x, limit, flags

    def job(item):
        s, n, p, small, large = item
        results = measure_pair(build, p, small, large, work, args.runs, args.timeout)
        one, four = summary(results[0]), summary(results[1])
        # A time flag on runs short enough for noise to matter is confirmed
        # by as many runs again, each repeated: the medians of all count.
        if 'time' in evaluate(s, p, one, four)[5] and four.cpu < 5:
            results = measure_pair(build, p, small, large, work, args.runs, args.timeout, 5, results)
            one, four = summary(results[0]), summary(results[1])
        return item, one, four

    flagged, errors = [], []
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(args.jobs, 1)) as pool:
        for (s, n, p, _, _), one, four in pool.map(job, jobs):
            time_x, mem_x, mem_four, out_x, limit, flags = evaluate(s, p, one, four)
            for r in (one, four):
                if r.status == 'ERROR':
                    errors.append('%s %s: %s' % (s.name, p, r.message))
                    break
            four_s = '>%d' % args.timeout if four.status == 'TIMEOUT' else \
                '-' if four.status == 'SKIPPED' else '%.3f' % four.cpu
            one_s = '>%d' % args.timeout if one.status == 'TIMEOUT' else '%.3f' % one.cpu
            line = '%-22s %6d %-26s %8s %8s %7s %7s %7s %7s %6s  %s' % (
                s.name, n, p, one_s, four_s, fmt(time_x), fmt(mem_x),
                fmt(mem_four / 1024 if four.status == 'ok' else None, '%.1f'),
                fmt(out_x), 'peer' if p.startswith('gcc') else '%.1f' % limit, ' '.join(flags))
            print(line)
            sys.stdout.flush()
            if flags:
                flagged.append(line)
    if errors:
        print('\nerrors:')
        for e in errors:
            print('  ' + e)
    print('\n%d of %d rows flagged (%.1f minutes)' % (len(flagged), len(jobs), (time.monotonic() - started) / 60))
    for line in flagged:
        print(line)
    if temporary:
        temporary.cleanup()
    return 0


if __name__ == '__main__':
    sys.exit(main())
