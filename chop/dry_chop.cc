#include "chop/dry_chop.h"

#include <sys/stat.h>

#include <set>
#include <string>

#include "analysis/ac_tree.h"
#include "chop/chop_report.h"
#include "chop/overwrite_rule.h"
#include "chop/protected_sources.h"
#include "driver/ac_mem.h"
#include "driver/run_settings.h"

namespace {

// The unit files that the dry chops of this run would have written.
std::set<std::string> planned_paths;

}  // namespace

int dry_chop(const ChopSource& source, const Unit* first_unit) {
  announce_source(source.word);
  struct stat source_status = {};
  fstat(source.fd, &source_status);
  std::set<std::string> this_chop;
  bool source_replaced = false;
  if (compilation_mode && source.configuration_end != 0 && first_unit == nullptr) {
    char* path = configuration_file_path();
    announce_configuration_file(path);
    ac_free(path);
  }
  int count = 0;
  for (const Unit* unit = first_unit; unit != nullptr; unit = unit->next) {
    check_unit_end(unit);
    char* path = unit_path_of(unit);
    struct stat status;
    const bool present = lstat(path, &status) == 0;
    if (no_overwrite && (present || planned_paths.count(path) != 0))
      refuse_unit_file({this_chop.count(path) != 0 ? OverwriteVerdict::exists_ours : OverwriteVerdict::exists, nullptr},
                       path);
    // A symbolic link at the path would be replaced, its target untouched.
    if (!no_overwrite && present && !S_ISLNK(status.st_mode)) {
      const OverwriteVerdict verdict = judge_unit_file(status, source_status.st_dev, source_status.st_ino);
      if (!allows_writing(verdict)) refuse_unit_file(verdict, path);
      source_replaced = source_replaced || verdict.kind == OverwriteVerdict::write_source;
    }
    announce_unit_file(path);
    planned_paths.insert(path);
    this_chop.insert(path);
    ac_free(path);
    ++count;
  }
  // As after a real chop, the source then holds one of its own units.
  if (source_replaced) protected_sources_mark_replaced(source_status.st_dev, source_status.st_ino);
  return count;
}
