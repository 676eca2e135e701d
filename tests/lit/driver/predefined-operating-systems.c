// The operating system's macros and its type aliases.
// RUN: %token-listing -nostdinc -dM --arch=x86_64 --os=darwin %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=DARWIN %s
// RUN: %token-listing -nostdinc -dM --arch=x86_64 --os=linux %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=LINUX %s
// RUN: %token-listing -nostdinc -dM --os=sunos %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=SUNOS %s
// RUN: %token-listing -nostdinc -dM --os=none %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=NONE %s
// RUN: %token-listing -nostdinc -dM --arch=i386 --os=cygwin %s 2>/dev/null | FileCheck --match-full-lines --check-prefix=CYGWIN %s
// DARWIN:#define __amd64 1
// DARWIN-NEXT:#define __APPLE__ 1
// DARWIN-NEXT:#define __APPLE_CC__ 1
// DARWIN-NEXT:#define __MACH__ 1
// DARWIN:#define __INT64_TYPE__ long long
// LINUX:#define __amd64 1
// LINUX-NEXT:#define __unix__ 1
// LINUX-NEXT:#define __unix 1
// LINUX-NEXT:#define unix 1
// LINUX-NEXT:#define __linux__ 1
// LINUX-NEXT:#define __linux 1
// LINUX:#define __INT64_TYPE__ long
// SUNOS:#define unix 1
// SUNOS-NEXT:#define __sun__ 1
// SUNOS-NEXT:#define __sun 1
// SUNOS-NEXT:#define sun 1
// SUNOS-NEXT:#define __svr4__ 1
// NONE:#define __AARCH64_CMODEL_SMALL__ 1
// NONE-NEXT:#define __WCHAR_TYPE__ unsigned int
// CYGWIN:#define unix 1
// CYGWIN-NEXT:#define __CYGWIN__ 1
// CYGWIN-NEXT:#define __CYGWIN32__ 1
// CYGWIN:#define __WCHAR_TYPE__ unsigned short
// CYGWIN:#define __cdecl __attribute__((__cdecl__))
// CYGWIN-NEXT:#define __declspec(x) __attribute__((x))
// CYGWIN-NEXT:#define __fastcall __attribute__((__fastcall__))
// CYGWIN-NEXT:#define __stdcall __attribute__((__stdcall__))
// CYGWIN-NEXT:#define __thiscall __attribute__((__thiscall__))
// CYGWIN-NEXT:#define _cdecl __attribute__((__cdecl__))
// CYGWIN-NEXT:#define _fastcall __attribute__((__fastcall__))
// CYGWIN-NEXT:#define _stdcall __attribute__((__stdcall__))
// CYGWIN-NEXT:#define _thiscall __attribute__((__thiscall__))
