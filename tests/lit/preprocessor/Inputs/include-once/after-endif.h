/*
 * The guard covers only the first marker, so after_h_outside appears at every inclusion.
 */
#ifndef AFTER_H
#define AFTER_H
after_h_guarded
#endif
after_h_outside
