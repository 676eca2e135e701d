// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s --implicit-check-not=warning: --implicit-check-not=error:
// A builtin's const or volatile pointer parameter accepts an argument of
// the same qualified type: one call for every builtin row with such a
// parameter, each given exactly the qualified pointers it declares.
typedef __SIZE_TYPE__ size_t;
typedef __builtin_va_list va_list;
void calls(const void *cv, const char *cs, volatile void *vv, volatile _Bool *vb, volatile char *vc,
           void *d, char *s, size_t n, va_list ap)
{
	__atomic_always_lock_free(n, vv);
	__atomic_clear(vb, 0);
	__atomic_is_lock_free(n, vc);
	__atomic_test_and_set(vv, 0);
	__builtin_bcmp(cv, cv, n);
	__builtin_bcopy(cv, d, n);
	__builtin_index(cs, 'a');
	__builtin_memchr(cv, 0, n);
	__builtin_memcmp(cv, cv, n);
	__builtin_memcpy(d, cv, n);
	__builtin_memmove(d, cv, n);
	__builtin_mempcpy(d, cv, n);
	__builtin_nan(cs);
	__builtin_nanf(cs);
	__builtin_nanl(cs);
	__builtin_object_size(cv, 0);
	__builtin_prefetch(cv);
	__builtin_printf(cs);
	__builtin_puts(cs);
	__builtin_rindex(cs, 'a');
	__builtin_snprintf(s, n, cs);
	__builtin_sprintf(s, cs);
	__builtin_stpcpy(cs, cs);
	__builtin_stpncpy(cs, cs, n);
	__builtin_strcasecmp(cs, cs);
	__builtin_strcasestr(cs, cs);
	__builtin_strcat(s, cs);
	__builtin_strchr(cs, 'a');
	__builtin_strcmp(cs, cs);
	__builtin_strcpy(s, cs);
	__builtin_strcspn(cs, cs);
	__builtin_strdup(cs);
	__builtin_strlen(cs);
	__builtin_strncasecmp(cs, cs, n);
	__builtin_strncat(s, cs, n);
	__builtin_strncmp(cs, cs, n);
	__builtin_strncpy(s, cs, n);
	__builtin_strndup(cs, n);
	__builtin_strnstr(cs, cs, n);
	__builtin_strpbrk(cs, cs);
	__builtin_strrchr(cs, 'a');
	__builtin_strspn(cs, cs);
	__builtin_strstr(cs, cs);
	__builtin_vprintf(cs, ap);
	__builtin_vsnprintf(s, n, cs, ap);
	__builtin_vsprintf(s, cs, ap);
	__builtin___memcpy_chk(d, cv, n, n);
	__builtin___memmove_chk(d, cv, n, n);
	__builtin___mempcpy_chk(d, cv, n, n);
	__builtin___snprintf_chk(s, n, 0, n, cs);
	__builtin___sprintf_chk(s, 0, n, cs);
	__builtin___stpcpy_chk(s, cs, n);
	__builtin___strcat_chk(s, cs, n);
	__builtin___strcpy_chk(s, cs, n);
	__builtin___strncat_chk(s, cs, n, n);
	__builtin___strncpy_chk(s, cs, n, n);
	__builtin___vsnprintf_chk(s, n, 0, n, cs, ap);
	__builtin___vsprintf_chk(s, 0, n, cs, ap);
}
// CHECK: void extern [addressable] [toplevel] calls( ... );
