// A number of 4095 characters or more is an error and becomes "1"; one of
// 4094 characters is kept whole. Positions keep the column modulo 1024, so
// the ';' at column 4098 shows as 2 and the error after column 4099 as 3.
// RUN: printf '   %%04094d;\n' 7 | %token-dump - 2>&1 | FileCheck --check-prefix=FITS %s
// RUN: printf '   %%04095d;\n' 7 | %token-dump - 2>&1 | FileCheck --check-prefix=LONG %s
// FITS-NOT:  error
// FITS:      1:4 NUMBER nl,ws {{0+}}7
// FITS-NEXT: 1:2 SPECIAL - ;
// LONG:      -:1:3: error: number token exceeds 4095 characters
// LONG-NEXT: 1:0 STREAM_BEGIN
// LONG-NEXT: 1:4 NUMBER nl,ws 1
// LONG-NEXT: 1:3 SPECIAL - ;
