// Every mode on a signed and on an unsigned integer type (LP64 target).
// RUN: %type-listing -nostdinc -m64 %s 2>&1 | FileCheck --match-full-lines %s
int __attribute__((mode(QI))) qi; unsigned __attribute__((mode(__QI__))) uqi;
char __attribute__((mode(byte))) plain_char;
int __attribute__((mode(HI))) hi; unsigned __attribute__((mode(HI))) uhi;
long __attribute__((mode(SI))) si; unsigned long __attribute__((mode(SI))) usi;
int __attribute__((mode(DI))) di; unsigned __attribute__((mode(__DI__))) udi;
int __attribute__((mode(TI))) ti; unsigned __attribute__((mode(TI))) uti;
int __attribute__((mode(pointer))) ptr; unsigned __attribute__((mode(pointer))) uptr;
int __attribute__((mode(word))) word; unsigned __attribute__((mode(__word__))) uword;
// CHECK-NOT:error
// CHECK:signed char [addressable] [toplevel] qi;
// CHECK-NEXT:unsigned char [addressable] [toplevel] uqi;
// CHECK-NEXT:char [addressable] [toplevel] plain_char;
// CHECK-NEXT:signed short [addressable] [toplevel] hi;
// CHECK-NEXT:unsigned short [addressable] [toplevel] uhi;
// CHECK-NEXT:signed int [addressable] [toplevel] si;
// CHECK-NEXT:unsigned int [addressable] [toplevel] usi;
// CHECK-NEXT:signed long long [addressable] [toplevel] di;
// CHECK-NEXT:unsigned long long [addressable] [toplevel] udi;
// CHECK-NEXT:signed __int128 [addressable] [toplevel] ti;
// CHECK-NEXT:unsigned __int128 [addressable] [toplevel] uti;
// CHECK-NEXT:long [addressable] [toplevel] ptr;
// CHECK-NEXT:unsigned long [addressable] [toplevel] uptr;
// CHECK-NEXT:signed long [addressable] [toplevel] word;
// CHECK-NEXT:unsigned long [addressable] [toplevel] uword;
