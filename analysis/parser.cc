#include "analysis/parser.h"

#include <algorithm>
#include <utility>

#include "analysis/ac_tree.h"
#include "analysis/parse_actions.h"
#include "analysis/parse_strings.h"
#include "analysis/scanner.h"

// The generated parsers; their headers cannot meet in one translation unit.
int yyparse();
int ada2022_parse();

namespace {

// The revision of the source being analysed, which picks its grammar.
AdaRevision source_revision = ADA_95;

// The refusal of the parse that runs; kind none until one is found.
ParseRefusal refusal = {};

}  // namespace

void parse_refuse(RefusalKind kind) {
  if (refusal.kind == RefusalKind::none) refusal = {kind, scan_line, scan_column, -1};
}

bool parse_has_token(int token) { return token_since(token) <= source_revision; }

void parse_refusal_explain(int found, std::span<const int> expected, std::span<const int> insertable,
                           int32_t opened_line, int32_t end_line, int32_t end_column) {
  refusal.found = found;
  refusal.expected_count = static_cast<int>(expected.size());
  std::copy_n(expected.begin(), std::min(refusal.expected_count, refusal_expected_limit), refusal.expected);
  refusal.opened_line = opened_line;
  refusal.end_line = end_line != 0 ? end_line : refusal.line;
  refusal.end_column = end_line != 0 ? end_column : refusal.column;
  // One insertion tells what is missing. Of several, a semicolon does where
  // the token found begins a later line than the last one taken, as a
  // statement or declaration most often ends at its line's end.
  const bool semicolon = std::ranges::find(insertable, ada_token::TOKEN_SEMICOLON) != insertable.end();
  if (insertable.size() == 1)
    refusal.missing = insertable[0];
  else if (semicolon && refusal.end_line < refusal.line)
    refusal.missing = ada_token::TOKEN_SEMICOLON;
  else
    refusal.missing = -1;
}

void analysis_begin(FILE* stream, AdaRevision revision) {
  scanner_input = stream;
  source_revision = revision;
  name_stack_reset();
  scanner_reset(revision);
}

// Kept a function of its own in a program optimised as a whole, where it
// would be inlined: bench/instructions counts the scan and parse as its cost.
[[gnu::noinline]] ParseResult parse_compilation() {
  return parse_compilation_with(source_revision == ADA_95 ? yyparse : ada2022_parse);
}

ParseResult parse_compilation_with(int (*parse)()) {
  parse_state_reset();
  refusal = {};
  parse();
  // The units hold copies of every name they need, so the parse's strings can go.
  parse_strings_release();
  const LeadingPragmas leading = leading_pragmas_take();
  return {std::exchange(refusal, ParseRefusal{}), library_operator_lines_take(), leading.end, leading.next};
}

void analysis_abandon() {
  scanner_discard_input();
  while (name_stack_top() != nullptr) name_stack_pop();
  parse_state_reset();
}
