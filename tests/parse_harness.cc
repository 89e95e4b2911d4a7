/*
 * Runs one parse over an in-memory source and copies the unit list it builds into plain values
 * that outlive that list. The text goes through a temporary file because analysis reads from a
 * FILE stream. During the parse, ExitTrap turns a process exit into a caught ProcessExit, and
 * StreamCapture collects standard error. Both end with their block, before the stream is closed
 * and the list is freed.
 */
#include "tests/parse_harness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "analysis/ac_tree.h"
#include "analysis/parser.h"
#include "driver/exit_trap.h"
#include "driver/parse_report.h"
#include "driver/run_settings.h"
#include "tests/stream_capture.h"

ParseOutcome parse_text(const std::string& source, ParseResult (*parse)(), const char* name, AdaRevision revision) {
  FILE* stream = std::tmpfile();
  std::fwrite(source.data(), 1, source.size(), stream);
  // Rewound so that the scanner reads from the first written byte rather than the end of the file.
  std::rewind(stream);
  current_source_name = name;
  analysis_begin(stream, revision);

  ParseOutcome outcome;
  {
    ExitTrap trap;
    StreamCapture err(stderr);
    try {
      const ParseResult result = parse();
      for (const Unit* unit = units_first(); unit != nullptr; unit = unit->next) {
        // The strings are copied here because units_free_all below releases the list the pointers
        // refer to.
        ParsedUnit copy{unit->kind,      unit->full_name,  unit->simple_name, unit->properties,
                        unit->end_line, unit->end_column, {},                std::nullopt};
        for (const NameItem* item = unit->context; item != nullptr; item = item->next)
          copy.context.push_back(item->name);
        if (unit->renaming_target != nullptr) copy.renaming_target = unit->renaming_target;
        outcome.units.push_back(copy);
      }
      report_library_operators(result.operator_lines);
      if (result.refusal.kind != RefusalKind::none) {
        analysis_abandon();
        report_refusal(result.refusal, stream, revision, false);
      }
    } catch (const ProcessExit& exit) {
      outcome.exit_status = exit.status;
      // The run would end here; the next source must start clean.
      analysis_abandon();
    }
    outcome.err = err.text();
  }
  std::fclose(stream);
  // Reached on every path, so the next parse_text call finds the unit list empty.
  units_free_all();
  return outcome;
}

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}
