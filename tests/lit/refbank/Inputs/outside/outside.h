/* Defines from_header as a header that lies outside the top directory in header-outside-top.c. */
int from_header;
