/*
 * Runs one parse for the fuzz targets, turning a refusal into false and any end of the process
 * into a finding.
 */
#include "fuzz/parse_source.h"

#include "analysis/ac_tree.h"
#include "analysis/parser.h"
#include "driver/exit_trap.h"
#include "fuzz/fuzz_check.h"

AdaRevision later_revision(std::size_t size) { return static_cast<AdaRevision>(ADA_2005 + size % 3); }

bool parse_source(FILE* stream, AdaRevision revision) {
  analysis_begin(stream, revision);
  bool accepted = false;
  try {
    accepted = parse_compilation().refusal.kind == RefusalKind::none;
  } catch (const ProcessExit&) {
    // Nothing may end a parse of a few kilobytes held in memory.
    fuzz_check(false, "parse ended the process");
  }
  // Only a refusal is cleaned up here; an accepted parse leaves its units for the caller to check
  // and free.
  if (!accepted) {
    analysis_abandon();
    units_free_all();
  }
  return accepted;
}
