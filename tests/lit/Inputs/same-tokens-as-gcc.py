#!/usr/bin/env python3
"""Compares the token sequence that token-listing prints for a C file with
the one `gcc -E -P -undef -nostdinc` prints for it.

Usage: same-tokens-as-gcc.py TOKEN-LISTING FILE

Both outputs are split into C tokens (so spacing and line breaks do not
matter, but a pasted or split token does) and compared. Prints
"same tokens" and exits 0 when they agree; otherwise prints both sequences
and exits 1.
"""
import re
import subprocess
import sys

PUNCTUATORS = sorted(
    """%:%: ... <<= >>= -> ++ -- << >> <= >= == != && || *= /= %= += -= &= ^= |= ## <: :> <% %> %:
    [ ] ( ) { } . & * + - ~ ! / % < > ^ | ? : ; = , #""".split(),
    key=len, reverse=True)

TOKEN = re.compile(
    r"""(?P<space>\s+)
      | (?P<string>L?"(?:\\.|[^"\\\n])*")
      | (?P<char>L?'(?:\\.|[^'\\\n])*')
      | (?P<number>\.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.])*)
      | (?P<ident>[A-Za-z_$][A-Za-z0-9_$]*)
      | (?P<punct>""" + "|".join(re.escape(p) for p in PUNCTUATORS) + r""")
      | (?P<other>.)""", re.VERBOSE)


def tokens(text):
    return [m.group(0) for m in TOKEN.finditer(text) if m.lastgroup != "space"]


def run(command):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            universal_newlines=True)
    return result.stdout


def main():
    listing, source = sys.argv[1], sys.argv[2]
    ours = tokens(run([listing, "-nostdinc", source]))
    theirs = tokens(run(["gcc", "-E", "-P", "-undef", "-nostdinc", source]))
    if ours == theirs:
        print("same tokens")
        return 0
    print("token-listing: " + " ".join(ours))
    print("gcc -E:        " + " ".join(theirs))
    return 1


if __name__ == "__main__":
    sys.exit(main())
