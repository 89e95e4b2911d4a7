#include "driver/parse_report.h"

#include <QString>

#include "analysis/ac_tree.h"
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
  const QString message = translate("Error", "%1:%2:%3: Syntax error while analysing, can't continue.\n",
                                    "%1 is a file name, %2 and %3 line and column numbers")
                              .arg(source, line, column);
  // A source that names its revision asked for Ada 95, or for 83.
  reads_later = revision == ADA_95 && !revision_stated && reads_as_ada_2022(stream);
  return reads_later ? message + later_revision_note(refusal) : message;
}

void report_refusal(const ParseRefusal& refusal, FILE* stream, AdaRevision revision, bool revision_stated) {
  bool reads_later = false;
  fail(7, refusal_message(refusal, stream, revision, revision_stated, reads_later));
}
