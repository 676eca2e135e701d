/* Declares one plain and one static int at file scope. */
int included;
static int included_static;
