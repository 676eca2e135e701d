/*
 * Opens a conditional that this file never closes, so it is still unterminated at the file's end.
 */
#if 0
hidden_in_header
