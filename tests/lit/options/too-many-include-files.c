// Twenty -include and -imacros files are accepted; the 21st is fatal, on one
// line, with the name of the file that did not fit.
// RUN: sh -c '%option-check --print=cmdline_include -- -include h1.h -imacros h2.h -include h3.h -include h4.h -include h5.h -include h6.h -include h7.h -include h8.h -include h9.h -include h10.h -include h11.h -include h12.h -include h13.h -include h14.h -include h15.h -include h16.h -include h17.h -include h18.h -include h19.h -imacros h20.h; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=TWENTY %s
// RUN: sh -c '%option-check -- -include h1.h -imacros h2.h -include h3.h -include h4.h -include h5.h -include h6.h -include h7.h -include h8.h -include h9.h -include h10.h -include h11.h -include h12.h -include h13.h -include h14.h -include h15.h -include h16.h -include h17.h -include h18.h -include h19.h -imacros h20.h -imacros h21.h; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=MORE %s
// TWENTY: cmdline_include="h1.h" "h2.h" "h3.h" "h4.h" "h5.h" "h6.h" "h7.h" "h8.h" "h9.h" "h10.h" "h11.h" "h12.h" "h13.h" "h14.h" "h15.h" "h16.h" "h17.h" "h18.h" "h19.h" "h20.h"
// TWENTY-NEXT: exit status 0
// MORE: too many include files for h21.h
// MORE-NEXT: exit status 1
