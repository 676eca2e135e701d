// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines --implicit-check-not=warning: --implicit-check-not=error: %s
// A struct of many members: once a lookup has walked 32 of them, the rest
// are found through an index of the members by name, which must find what
// the walk finds: members through unnamed structs and unions, in uses and
// in an initializer's designators, through an unnamed member declared with
// a typeof, and no member for an unknown name.
struct big {
	int m0, m1, m2, m3, m4, m5, m6, m7, m8, m9;
	int m10, m11, m12, m13, m14, m15, m16, m17, m18, m19;
	union { long u1; struct { short s1, s2; }; };
	int m20, m21, m22, m23, m24, m25, m26, m27, m28, m29;
	int m30, m31, m32, m33, m34, m35, m36, m37, m38, m39;
	int : 3;
	struct { int late; };
	typeof(struct { int viatypeof; });
};
int f(struct big *p)
{
	int r = p->m39 + p->m0;
	r += p->s1 + p->u1 + p->late + p->m25;
	r += p->viatypeof;
	r += p->nosuch;
	p->s2 = 5;
	return r + p->m39;
}
struct big gb = { .m1 = 1, .s2 = 2, .late = 3, .m39 = 4 };
// CHECK:   19:13  f                -w- . v r                                int
// CHECK:   19:17  f                --r . v p                                struct big *
// CHECK:   19:18  f                -r-   m big.m39                          int
// CHECK:   19:26  f                --r . v p                                struct big *
// CHECK:   19:27  f                -r-   m big.m0                           int
// CHECK:   20:9   f                -m- . v r                                int
// CHECK:   20:14  f                --r . v p                                struct big *
// CHECK:   20:15  f                -r-   m big.s1                           short
// CHECK:   20:22  f                --r . v p                                struct big *
// CHECK:   20:23  f                -r-   m big.u1                           long
// CHECK:   20:30  f                --r . v p                                struct big *
// CHECK:   20:31  f                -r-   m big.late                         int
// CHECK:   20:40  f                --r . v p                                struct big *
// CHECK:   20:41  f                -r-   m big.m25                          int
// CHECK:   21:9   f                -m- . v r                                int
// CHECK:   21:14  f                --r . v p                                struct big *
// CHECK:   21:15  f                -r-   m big.viatypeof                    int
// CHECK:   22:9   f                -m- . v r                                int
// CHECK:   22:14  f                --r . v p                                struct big *
// CHECK:   22:15  f                -r-   m big.nosuch                       bad type
// CHECK:   23:9   f                --w . v p                                struct big *
// CHECK:   23:10  f                -w-   m big.s2                           short
// CHECK:   24:16  f                -r- . v r                                int
// CHECK:   24:20  f                --r . v p                                struct big *
// CHECK:   24:21  f                -r-   m big.m39                          int
// CHECK:   26:12                   -w-   v gb                               struct big
// CHECK:   26:19  gb               -w-   m big.m1                           int
// CHECK:   26:28  gb               -w-   m big.s2                           short
// CHECK:   26:37  gb               -w-   m big.late                         int
// CHECK:   26:48  gb               -w-   m big.m39                          int
