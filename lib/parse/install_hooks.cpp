// What the parser lends the stages below it: the keywords that init_symbols
// registers last, and the conditional-expression rule that reads #if lines.
#include "parse/parse.h"

void install_parse_hooks()
{
	ast_hooks.register_keywords = register_parser_keywords;
	preprocess_hooks.conditional_expression = conditional_expression;
}
