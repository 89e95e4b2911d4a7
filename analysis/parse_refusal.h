#ifndef MIRELCHOP_ANALYSIS_PARSE_REFUSAL_H
#define MIRELCHOP_ANALYSIS_PARSE_REFUSAL_H

#include <cstdint>

// Why a parse refused its source.
enum class RefusalKind : uint8_t {
  none,        // accepted
  syntax,      // a token that the grammar does not allow there
  stack_full,  // Ada 95: a construct nested deeper than the 400-entry parse stack holds
  too_deep,    // a later revision: a construct nested deeper than its 10,000-entry stack holds
};

// A parse's refusal, with the scanner's position when it was found.
struct ParseRefusal {
  RefusalKind kind;
  int32_t line;
  int32_t column;
};

// Notes, for the parse that runs, that it refuses its source for `kind`,
// at the scanner's position; the first refusal stands. Called by the
// generated parsers, which then stop.
void parse_refuse(RefusalKind kind);

#endif
