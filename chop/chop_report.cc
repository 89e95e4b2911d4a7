/*
 * Prints what a chop reports about a source and its unit files, and builds each unit file's path
 * under the output directory; list_only prints only unit file paths, and quiet silences the rest.
 */
#include "chop/chop_report.h"

#include <cstdio>

#include "analysis/ac_tree.h"
#include "chop/unit_file.h"
#include "driver/ac_mem.h"
#include "driver/messages.h"
#include "driver/run_settings.h"

void announce_source(const char* source_word) {
  if (!list_only && !quiet) std::printf("From %s\n", source_word);
}

// With list_only the bare path is printed untranslated, one per line; quiet silences only the
// message, never the listing.
void announce_unit_file(const char* path) {
  if (list_only) {
    std::fputs(path, stdout);
    std::fputc('\n', stdout);
  } else if (!quiet) {
    print_message(stdout, translate("Message", "Writting %1\n", "%1 is a file name").arg(local_text(path)));
  }
}

void announce_configuration_file(const char* path) {
  if (!list_only && !quiet)
    print_message(stdout, translate("Message", "Writting %1\n", "%1 is a file name").arg(local_text(path)));
}

// A zero end line or column means no end position was recorded.
void check_unit_end(const Unit* unit) {
  if (unit->end_line == 0 || unit->end_column == 0)
    fail(9, translate("Internal Error", "Internal Error : unit %1 have no end position.\n", "%1 is an ada unit name")
                .arg(local_text(unit->full_name)));
}

char* configuration_file_path() { return unit_file_path(output_directory, "gnat.adc"); }

// The name from naming_convention is freed once joined to the output directory; the caller owns
// the joined path.
char* unit_path_of(const Unit* unit) {
  char* file_name = naming_convention(unit);
  char* path = unit_file_path(output_directory, file_name);
  ac_free(file_name);
  return path;
}
