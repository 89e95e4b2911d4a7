#ifndef MIRELCHOP_ANALYSIS_ADA_TOKENS_H
#define MIRELCHOP_ANALYSIS_ADA_TOKENS_H

#include "analysis/ada_revision.h"

// The token numbers the scanner returns, for code that does not include a
// grammar's generated header (two of those cannot meet in one translation
// unit). Each grammar checks its own numbers against these.
namespace ada_token {
#define ADA_DELIMITER(NAME, number, spelling, since) constexpr int TOKEN_##NAME = number;
#define ADA_WORD(spelling, NAME, number, since) constexpr int TOKEN_##NAME = number;
#define ADA_OTHER(NAME, number) constexpr int TOKEN_##NAME = number;
#include "analysis/ada_tokens.def"
}  // namespace ada_token

// True for the tokens that bring their text in the scanner's token value:
// identifiers and literals.
constexpr bool token_has_text(int token) {
  return token == ada_token::TOKEN_IDENTIFIER || token == ada_token::TOKEN_STRING_LITERAL ||
         token == ada_token::TOKEN_CHARACTER_LITERAL;
}

// Every token number, in the order of analysis/ada_tokens.def.
inline constexpr int every_token[] = {
#define ADA_DELIMITER(NAME, number, spelling, since) number,
#define ADA_WORD(spelling, NAME, number, since) number,
#define ADA_OTHER(NAME, number) number,
#include "analysis/ada_tokens.def"
};

// How Ada writes `token`: a delimiter's or reserved word's spelling (in
// lower case); null for identifiers, literals and the end of the source.
constexpr const char* ada_spelling(int token) {
  switch (token) {
#define ADA_DELIMITER(NAME, number, spelling, since) \
  case number:                                       \
    return spelling;
#define ADA_WORD(spelling, NAME, number, since) \
  case number:                                  \
    return #spelling;
#include "analysis/ada_tokens.def"
    default:
      return nullptr;
  }
}

// True for the reserved words.
constexpr bool token_is_word(int token) {
  switch (token) {
#define ADA_WORD(spelling, NAME, number, since) case number:
#include "analysis/ada_tokens.def"
      return true;
    default:
      return false;
  }
}

// The first revision whose scanner returns `token`.
constexpr AdaRevision token_since(int token) {
  switch (token) {
#define ADA_DELIMITER(NAME, number, spelling, since) \
  case number:                                       \
    return since;
#define ADA_WORD(spelling, NAME, number, since) \
  case number:                                  \
    return since;
#include "analysis/ada_tokens.def"
    default:
      return ADA_95;
  }
}

#endif
