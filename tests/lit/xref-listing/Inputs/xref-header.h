/* Defines a single global int at file scope, from within a header file. */
int hx;
