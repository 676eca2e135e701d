/*
 * The guard macro is never defined here, so each inclusion emits undefined_h.
 */
#ifndef UNDEFINED_H
undefined_h
#endif
