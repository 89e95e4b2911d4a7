#include "analysis/parser.h"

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
  if (refusal.kind == RefusalKind::none) refusal = {kind, scan_line, scan_column};
}

void analysis_begin(FILE* stream, AdaRevision revision) {
  scanner_input = stream;
  source_revision = revision;
  name_stack_reset();
  scanner_reset(revision);
}

ParseResult parse_compilation() { return parse_compilation_with(source_revision == ADA_95 ? yyparse : ada2022_parse); }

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
