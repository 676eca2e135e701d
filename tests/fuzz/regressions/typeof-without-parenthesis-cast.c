/* typeof with no parenthesized operand, as a file-scope cast's type. */
int x = (typeof)0;
