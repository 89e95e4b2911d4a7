#ifndef MIRELCHOP_ANALYSIS_PARSE_REFUSAL_H
#define MIRELCHOP_ANALYSIS_PARSE_REFUSAL_H

#include <cstdint>
#include <span>

// Why a parse refused its source.
enum class RefusalKind : uint8_t {
  none,        // accepted
  syntax,      // a token that the grammar does not allow there
  stack_full,  // Ada 95: a construct nested deeper than the 400-entry parse stack holds
  too_deep,    // a later revision: a construct nested deeper than its 10,000-entry stack holds
};

// How many of the tokens that a syntax error's parse could have taken a
// refusal lists; with more, telling them would not help.
constexpr int refusal_expected_limit = 5;

// A parse's refusal, with the scanner's position when it was found.
struct ParseRefusal {
  RefusalKind kind;
  int32_t line;
  int32_t column;
  // For a syntax error only, what the parse found and would have taken
  // (token numbers of analysis/ada_tokens.def, those of the revision read):
  int found;           // the token at line:column; -1 when the source could not be read again
  int missing;         // the token whose absence before `found` is the error, -1 when none tells
  int expected_count;  // how many tokens the parse could have taken instead of `found`
  int expected[refusal_expected_limit];  // the first of them, in the order of ada_tokens.def
  int32_t opened_line;  // after an END that only the reserved word expected[0] may follow, the line
                        // where that word opened the construct left open; 0 otherwise
  int32_t end_line;     // the position right after the last token before `found`, where a
  int32_t end_column;   // missing token belongs; line:column when none precedes it
};

// Notes, for the parse that runs, that it refuses its source for `kind`,
// at the scanner's position; the first refusal stands. Called by the
// generated parsers, which then stop.
void parse_refuse(RefusalKind kind);

// Whether the revision of the source being parsed has `token`: the later
// revisions' grammar serves 2005, 2012 and 2022, whose reserved words
// differ. For the generated parsers' reading of a syntax error.
bool parse_has_token(int token);

// Adds, to the syntax error just noted by parse_refuse, what the parser
// found there and would have taken: the token `found`; the tokens that it
// could have taken instead (`expected`), and those of them whose insertion
// before `found` would let it go on furthest (`insertable`), none when no
// insertion lets it take `found` and the tokens after it up to the second
// semicolon, each in the order of ada_tokens.def; when `found` follows an
// END that only one reserved word may follow, the line where that word
// opened its construct (`opened_line`, else 0); and the position right
// after the last token taken (`end_line`:`end_column`, 0:0 when none).
// Called by the generated parsers.
void parse_refusal_explain(int found, std::span<const int> expected, std::span<const int> insertable,
                           int32_t opened_line, int32_t end_line, int32_t end_column);

#endif
