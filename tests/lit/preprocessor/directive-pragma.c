// "#pragma once" alone marks the file; any other pragma, an empty one too,
// becomes one __pragma__ identifier at the start of the next line, which the
// predefined empty macro of that name swallows until it is undefined.
// RUN: %token-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines --strict-whitespace %s
// CHECK-NOT:{{.*(error|warning).*}}
#pragma weak swallowed
before
#undef __pragma__
#pragma pack(1)
#pragma
#pragma once trailing
#pragma once
after
// CHECK:before
// CHECK-NEXT:__pragma__
// CHECK-NEXT:__pragma__
// CHECK-NEXT:__pragma__
// CHECK-NEXT:after
