// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
static inline int g(int x) { return x; }
inline int h(int y) { return y; }
__attribute__((always_inline)) inline int k(void) { return 2; }
static inline int d(int);
static inline int d(int z) { return z; }
int arr[sizeof(&g)];
int f(void) { return g(1) + h(2) + k() + d(3); }
// Inline definitions are left out of the file's list, so they are walked
// after it. Taking g's address in the array size puts g on the list while
// the file is parsed; it is still reported once. d's declaration alone
// defines nothing.
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    7:17                   ---   f g                                int ( ... )
// CHECK-NEXT:    7:5                    def   v arr                              int [8]
// CHECK-NEXT:    8:5                    def   f f                                int ( ... )
// CHECK-NEXT:    8:22  f                --r   f g                                int ( ... )
// CHECK-NEXT:    8:29  f                --r   f h                                int ( ... )
// CHECK-NEXT:    8:36  f                --r   f k                                int ( ... )
// CHECK-NEXT:    8:42  f                --r   f d                                int ( ... )
// CHECK-NEXT:    2:19                   def   f g                                int ( ... )
// CHECK-NEXT:    2:21  g                def . v x                                int
// CHECK-NEXT:    2:37  g                -r- . v x                                int
// CHECK-NEXT:    3:12                   def   f h                                int ( ... )
// CHECK-NEXT:    3:14  h                def . v y                                int
// CHECK-NEXT:    3:30  h                -r- . v y                                int
// CHECK-NEXT:    4:43                   def   f k                                int ( ... )
// CHECK-NEXT:    6:19                   def   f d                                int ( ... )
// CHECK-NEXT:    6:21  d                def . v z                                int
// CHECK-NEXT:    6:37  d                -r- . v z                                int
// CHECK-NOT: {{.}}
