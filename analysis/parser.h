#ifndef MIRELCHOP_ANALYSIS_PARSER_H
#define MIRELCHOP_ANALYSIS_PARSER_H

#include <cstdint>
#include <cstdio>
#include <vector>

#include "analysis/ada_revision.h"
#include "analysis/parse_refusal.h"

// The life of one source's parse: begun, then parsed to its acceptance or
// refusal, or abandoned where an intercepted end of the process cut it
// short. Every caller (the run loop, the tests, the fuzzers, the
// benchmarks) goes through these, so that each source starts alike and
// nothing of an abandoned one reaches the next. A parse prints nothing and
// ends nothing: its outcome is a value for the caller to report.

// How a parse ended.
struct ParseResult {
  ParseRefusal refusal;  // kind none when the source was accepted
  // The line of each library-level subprogram named by an operator symbol,
  // which made no unit, in source order.
  std::vector<int32_t> operator_lines;
  // Where the pragmas before the first compilation unit end (see
  // analysis/parse_actions.h): both 0 when none stands there.
  uint64_t leading_pragmas_end;
  uint64_t leading_pragmas_next;
};

// Starts the analysis of one source read from `stream` from where it stands
// as Ada `revision`: points the scanner at it, drops what it read ahead,
// empties the name stack and resets the scanner to the revision.
void analysis_begin(FILE* stream, AdaRevision revision);

// Parses the whole of scanner_input into the unit list, with the grammar of
// the revision analysis_begin was given. A refused source keeps the units
// made before the refusal; call analysis_abandon before the next source.
ParseResult parse_compilation();

// As parse_compilation, with `parse` for the generated parser: for tests
// that run a traced twin of a grammar.
ParseResult parse_compilation_with(int (*parse)());

// Clears what a parse cut short left behind, by a refusal or an intercepted
// end of the process, so that the next source starts clean: what the
// scanner read ahead, the open name-stack entries, the pending with clauses
// and the parse's strings. The units made before the cut stay, as after an
// accepted parse, for the caller to read and free.
void analysis_abandon();

#endif
