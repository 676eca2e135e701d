int counter;
void	bump(void) { counter++; }
// Every directive of -f, the backslash escapes, a backslash at the end and
// a literal run longer than the 32-character buffer.
// RUN: rm -rf %t && mkdir -p %t/src && cp %s %t/src/x.c
// RUN: cd %t && %refbank add -nostdinc src/x.c
// RUN: cd %t && %refbank search -f '%%f|%%l|%%c|%%C|%%n|%%m|%%k|%%s' | FileCheck --match-full-lines --strict-whitespace --check-prefix=ALL %s
// RUN: cd %t && %refbank search -f '%%n\t%%m\\\%%\x\' counter | FileCheck --match-full-lines --strict-whitespace --check-prefix=ESCAPE %s
// RUN: cd %t && %refbank search -f 'a\nb\rc' bump | od -c | FileCheck --check-prefix=NEWLINE %s
// RUN: cd %t && %refbank search -f '0123456789abcdefghijklmnopqrstuvwxyz<%%n>0123456789abcdefghijklmnopqrstuvwxyz' bump | FileCheck --match-full-lines --strict-whitespace --check-prefix=LONG %s
// ALL:src/x.c|1|5||counter|def|v|int counter;
// ALL-NEXT:src/x.c|2|6||bump|def|f|void	bump(void) { counter++; }
// ALL-NEXT:src/x.c|2|19|bump|counter|-m-|v|void	bump(void) { counter++; }
// ALL-NOT:{{.}}
// ESCAPE:counter	def\%x
// ESCAPE-NEXT:counter	-m-\%x
// ESCAPE-NOT:{{.}}
// NEWLINE:a  \n   b  \r   c  \n
// LONG:0123456789abcdefghijklmnopqrstuvwxyz<bump>0123456789abcdefghijklmnopqrstuvwxyz
