/* Gives a pointer the plain integer 1, which draws an incorrect-type initializer warning. */
int *r = 1;
