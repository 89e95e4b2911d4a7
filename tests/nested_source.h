#ifndef MIRELCHOP_TESTS_NESTED_SOURCE_H
#define MIRELCHOP_TESTS_NESTED_SOURCE_H

#include <string>

// `depth` copies of `open`, then `inner`, then `depth` copies of `close`.
std::string nested(const std::string& open, const std::string& inner, const std::string& close, int depth);

// A library procedure whose body is `depth` statements, each opened by
// `open` and closed by `close`, around a null statement.
std::string nested_statements(const std::string& open, const std::string& close, int depth);

// A library procedure whose body is `depth` case statements, each the only
// statement of the one around it: a source that fills the parse stack.
std::string nested_case_statements(int depth);

// A library package declaring a Boolean object whose initial value is
// `depth` levels opened by `level` (such as "A and then (") around A, each
// closed by a parenthesis, all inside `parentheses` pairs of parentheses.
std::string nested_operands(const std::string& level, int depth, int parentheses = 0);

#endif
