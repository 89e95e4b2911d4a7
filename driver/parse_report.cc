#include "driver/parse_report.h"

#include <QString>
#include <QStringList>

#include "analysis/ac_tree.h"
#include "analysis/ada_tokens.h"
#include "analysis/parser.h"
#include "driver/messages.h"
#include "driver/revision_environment.h"
#include "driver/run_settings.h"

namespace {

// Whether the source in `stream` reads whole as Ada 2022, from its start.
// Its units, and those of the parse before, are dropped.
bool reads_as_ada_2022(FILE* stream) {
  units_free_all();
  if (std::fseek(stream, 0, SEEK_SET) != 0) return false;
  analysis_begin(stream, ADA_2022);
  const ParseResult result = parse_compilation();
  if (result.refusal.kind != RefusalKind::none) analysis_abandon();
  units_free_all();
  return result.refusal.kind == RefusalKind::none;
}

// The note for a source refused as Ada 95 at `refusal` that Ada 2022 accepts.
QString later_revision_note(const ParseRefusal& refusal) {
  const QString line = QString::number(refusal.line);
  const QString column = QString::number(refusal.column);
  const QString source = local_text(current_source_name);
  const QString variable = QString::fromLatin1(revision_variable);
  if (refusal.kind == RefusalKind::stack_full)
    return translate("Error",
                     "Note: \"%1\" is nested too deeply at %2:%3 for an Ada 95 reading; set %4=2022 to chop it "
                     "with a deeper parse stack.\n",
                     "%1 is a file name, %2 and %3 line and column numbers, %4 an environment variable's name")
        .arg(source, line, column, variable);
  return translate("Error",
                   "Note: \"%1\" reads as Ada 2022, which allows what stands at %2:%3; set %4=2022 to chop it so.\n",
                   "%1 is a file name, %2 and %3 line and column numbers, %4 an environment variable's name")
      .arg(source, line, column, variable);
}

// How a syntax error's note names `token`: a reserved word or delimiter
// as Ada writes it, in quotation marks; the others by what they are.
QString token_words(int token) {
  if (const char* spelling = ada_spelling(token))
    return QLatin1Char('"') + QString::fromLatin1(spelling) + QLatin1Char('"');
  switch (token) {
    case ada_token::TOKEN_IDENTIFIER:
      return translate("Error", "an identifier", "a token in the note after a syntax error");
    case ada_token::TOKEN_NUMERIC_LITERAL:
      return translate("Error", "a numeric literal", "a token in the note after a syntax error");
    case ada_token::TOKEN_STRING_LITERAL:
      return translate("Error", "a string literal", "a token in the note after a syntax error");
    case ada_token::TOKEN_CHARACTER_LITERAL:
      return translate("Error", "a character literal", "a token in the note after a syntax error");
    default:
      return translate("Error", "the end of the file", "a token in the note after a syntax error");
  }
}

// The note after the syntax error `refusal`: what the parse found there,
// and what it would have taken: the END of the construct left open, the
// token missing before the one found (placed after the last token taken),
// or the few tokens allowed there.
QString syntax_note(const ParseRefusal& refusal) {
  const QString found = token_words(refusal.found);
  if (refusal.opened_line != 0) {
    const QString word = QString::fromLatin1(ada_spelling(refusal.expected[0]));
    return translate("Error", "Note: %1 expected to close the %2 of line %3, found %4.\n",
                     "%1 is the end of a construct as Ada writes it (end if;), %2 the reserved word that "
                     "opened it, %3 a line number, %4 the token found instead")
        .arg(QStringLiteral("\"end ") + word + QStringLiteral(";\""), QLatin1Char('"') + word + QLatin1Char('"'),
             QString::number(refusal.opened_line), found);
  }
  if (refusal.missing >= 0)
    return translate("Error", "Note: %1 is missing at %2:%3, before %4.\n",
                     "%1 is the token missing, %2 and %3 line and column numbers, %4 the token found after them")
        .arg(token_words(refusal.missing), QString::number(refusal.end_line), QString::number(refusal.end_column),
             found);
  if (refusal.expected_count == 1)
    return translate("Error", "Note: found %1 where %2 is expected.\n",
                     "%1 is the token found, %2 the only one allowed there")
        .arg(found, token_words(refusal.expected[0]));
  if (refusal.expected_count > 1 && refusal.expected_count <= refusal_expected_limit) {
    QStringList allowed;
    for (int index = 0; index < refusal.expected_count; ++index) allowed << token_words(refusal.expected[index]);
    return translate("Error", "Note: found %1 where one of %2 is expected.\n",
                     "%1 is the token found, %2 the tokens allowed there, separated by commas")
        .arg(found, allowed.join(QStringLiteral(", ")));
  }
  return translate("Error", "Note: %1 is not expected here.\n", "%1 is the token found").arg(found);
}

}  // namespace

void report_library_operators(const std::vector<int32_t>& lines) {
  for (const int32_t line : lines)
    print_message(stderr, translate("Error", "Error %1:%2: operator not allowed at library level\n",
                                    "%1 is a file name, %2 a line number")
                              .arg(local_text(current_source_name), QString::number(line)));
}

QString refusal_message(const ParseRefusal& refusal, FILE* stream, AdaRevision revision, bool revision_stated,
                        bool& reads_later) {
  const QString source = local_text(current_source_name);
  const QString line = QString::number(refusal.line);
  const QString column = QString::number(refusal.column);
  reads_later = false;
  // One arg() call, so that a file name holding "%2" is printed as it is.
  if (refusal.kind == RefusalKind::too_deep)
    return translate("Error", "%1:%2:%3: Construct nested too deeply, can't continue.\n",
                     "%1 is a file name, %2 and %3 line and column numbers")
        .arg(source, line, column);
  QString message = translate("Error", "%1:%2:%3: Syntax error while analysing, can't continue.\n",
                              "%1 is a file name, %2 and %3 line and column numbers")
                        .arg(source, line, column);
  if (refusal.kind == RefusalKind::syntax && refusal.found >= 0) message += syntax_note(refusal);
  // A source that names its revision asked for Ada 95, or for 83.
  reads_later = revision == ADA_95 && !revision_stated && reads_as_ada_2022(stream);
  return reads_later ? message + later_revision_note(refusal) : message;
}

void report_refusal(const ParseRefusal& refusal, FILE* stream, AdaRevision revision, bool revision_stated) {
  bool reads_later = false;
  fail(7, refusal_message(refusal, stream, revision, revision_stated, reads_later));
}
