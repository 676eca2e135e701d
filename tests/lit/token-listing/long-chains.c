// Chains of 100,000 links pass through token by token: the listing holds
// exactly the tokens of the source, in order.
// RUN: %chains 100000 sizes sum steps any same pick choose member walk uses > %t.c
// RUN: %token-listing -nostdinc %t.c > %t.tokens
// RUN: tr -d ' \t\n' < %t.c > %t.source.joined
// RUN: tr -d ' \t\n' < %t.tokens > %t.tokens.joined
// RUN: cmp %t.source.joined %t.tokens.joined
