// The layout a target gives the C types, checked while the file is
// translated: an expectation that fails is an error naming the type.
#define EXPECT_LAYOUT(T, size, align)                                          \
	_Static_assert(sizeof(T) == (size) && _Alignof(T) == (align),          \
	               #T " is not " #size " bytes aligned to " #align)
#define EXPECT_TYPE(expr, T)                                                   \
	_Static_assert(__builtin_types_compatible_p(__typeof__(expr), T),      \
	               #expr " is not of type " #T)

#ifdef __SIZEOF_INT128__
#define TARGET_HAS_INT128 1
#else
#define TARGET_HAS_INT128 0
#endif

// One row per target. Integers up to int and float never change: short 2,
// int 4, float 4, each aligned to its size; long long and double are 8
// bytes. wchar_t is the type of L'x', wint_t that of __WINT_TYPE__, size_t
// that of sizeof and ptrdiff_t that of a pointer difference. The row ends
// with a declaration that the listing shows once every assertion passed.
#define EXPECT_TARGET(big_endian, char_unsigned, int128, long_, llong_align,  \
                      pointer, double_align, ldouble_size, ldouble_align,     \
                      wchar, wint, size, ptrdiff)                             \
	_Static_assert((__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__) == big_endian, \
	               "byte order");                                          \
	_Static_assert(((char)-1 > 0) == char_unsigned, "plain char signedness"); \
	_Static_assert(TARGET_HAS_INT128 == int128, "__int128");               \
	EXPECT_LAYOUT(short, 2, 2);                                            \
	EXPECT_LAYOUT(int, 4, 4);                                              \
	EXPECT_LAYOUT(float, 4, 4);                                            \
	EXPECT_LAYOUT(long, long_, long_);                                     \
	EXPECT_LAYOUT(long long, 8, llong_align);                              \
	EXPECT_LAYOUT(void *, pointer, pointer);                               \
	EXPECT_LAYOUT(double, 8, double_align);                                \
	EXPECT_LAYOUT(long double, ldouble_size, ldouble_align);               \
	EXPECT_TYPE(L'x', wchar);                                              \
	EXPECT_TYPE((__WINT_TYPE__)0, wint);                                   \
	EXPECT_TYPE(sizeof 0, size);                                           \
	EXPECT_TYPE((char *)0 - (char *)0, ptrdiff);                           \
	int layout_checked
