// A constant keeps at most 8191 bytes; a longer one is warned about and cut.
// Positions keep the column modulo 1024: the x at column 8196 shows as 4.
// RUN: printf '"%%08191d"\n' 0 | %token-dump - 2>&1 | FileCheck --check-prefix=FITS %s
// RUN: printf '"%%08192d" x\n' 0 | %token-dump - 2>&1 | FileCheck --check-prefix=CUT %s
// FITS-NOT:  warning
// FITS:      1:1 STRING nl "{{0+}}"
// FITS-NEXT: 2:0 STREAM_END
// CUT:       -:1:3: warning: string too long (8192 bytes, 8191 bytes max)
// CUT-NEXT:  1:0 STREAM_BEGIN
// CUT-NEXT:  1:1 STRING nl "{{0+}}"
// CUT-NEXT:  1:4 IDENT ws x
