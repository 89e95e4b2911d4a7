/*
 * Builds deeply nested Ada sources for parse tests. `nested` wraps an inner text in repeated
 * openers and closers, and the other functions place that text inside a library procedure body or
 * a Boolean initial value.
 */
#include "tests/nested_source.h"

std::string nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
  std::string text;
  // A zero or negative depth runs neither loop, so only `inner` is returned.
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

std::string nested_statements(const std::string& open, const std::string& close, int depth) {
  return "procedure P is\nbegin\n" + nested(open, "null;\n", close, depth) + "end P;\n";
}

std::string nested_case_statements(int depth) {
  return nested_statements("case X is when others =>\n", "end case;\n", depth);
}

std::string nested_operands(const std::string& level, int depth, int parentheses) {
  // For example, level "A and then (", depth 2 and parentheses 1 give "(A and then (A and then
  // (A)))".
  return "package P is\n   X : Boolean := " + nested("(", nested(level, "A", ")", depth), ")", parentheses) +
         ";\nend P;\n";
}
