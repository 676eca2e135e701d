// A value option without '=' after its name is fatal, even with other
// text after the name.
// RUN: sh -c '%option-check -- -mcmodel; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=CMODEL %s
// RUN: sh -c '%option-check -- -mfloat-abi; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=FLOAT %s
// RUN: sh -c '%option-check -- -mno-cmodel; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=NO %s
// RUN: sh -c '%option-check -- -mcmodelx; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=TEXT %s
// CMODEL: missing argument for option '-mcmodel'
// CMODEL-NEXT: exit status 1
// FLOAT: missing argument for option '-mfloat-abi'
// FLOAT-NEXT: exit status 1
// NO: missing argument for option '-mno-cmodel'
// NO-NEXT: exit status 1
// TEXT: missing argument for option '-mcmodelx'
// TEXT-NEXT: exit status 1
