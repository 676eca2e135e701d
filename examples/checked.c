/* Code written for the checker: the annotations below mean something only
 * to corvel, which predefines __CHECKER__; a compiler sees plain C. */
#ifdef __CHECKER__
#define __user		__attribute__((noderef, address_space(1)))
#define __bitwise	__attribute__((bitwise))
#define __force		__attribute__((force))
#define __acquires(x)	__attribute__((context(x, 0, 1)))
#define __releases(x)	__attribute__((context(x, 1, 0)))
#else
#define __user
#define __bitwise
#define __force
#define __acquires(x)
#define __releases(x)
#endif

/* Little-endian words of the device: only for the device's own values. */
typedef unsigned int __bitwise le32;
#define DEV_READY ((__force le32)1)

struct dev {
	le32 status;
	int count;
};

extern unsigned long copy_from_user(void *to, const void __user *from, unsigned long n);
extern int dev_sum(const int *from, int n);
extern void dev_lock(struct dev *d) __acquires(d);
extern void dev_unlock(struct dev *d) __releases(d);

int dev_ready(const struct dev *d);
int dev_read(const int __user *arg);
int dev_add(struct dev *d, const int __user *arg);

int dev_ready(const struct dev *d)
{
	if (d == 0)
		return 0;
	return (d->status & 1) != 0;
}

int dev_read(const int __user *arg)
{
	const int *p = (const int *)arg;

	return *arg + dev_sum(arg, 2) + *p;
}

int dev_add(struct dev *d, const int __user *arg)
{
	int n;

	if (copy_from_user(&n, arg, sizeof n))
		return -1;
	dev_lock(d);
	if (n < 0)
		return -1;
	d->count += n;
	dev_unlock(d);
	return 0;
}
