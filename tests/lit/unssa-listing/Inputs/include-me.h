/* Returns a minus one; when pulled in with -include, its listing comes before the main file's
   symbols. */
int from_include(int a) { return a - 1; }
