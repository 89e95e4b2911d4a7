/*
 * Checks the unit list that an accepted parse left against the source bytes it came from, in one
 * walk that keeps the previous unit's end position and text end. Line starts turn each end line
 * and column into a byte offset, which must meet the text end whenever no carriage return makes
 * columns differ from byte counts. Names go through is_dotted_name, whose letters widen after Ada
 * 95 to every byte from 0x80 up.
 */
#include "fuzz/unit_list_check.h"

#include <cstring>
#include <vector>

#include "analysis/ac_tree.h"
#include "fuzz/fuzz_check.h"

namespace {

// From Ada 2005 on every byte from 0x80 up is a letter too.
bool is_letter(char c, AdaRevision revision) {
  // Any revision ordered after ADA_95 counts as a later one here.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (revision > ADA_95 && static_cast<unsigned char>(c) >= 0x80);
}
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The offset of each line's first byte; line 1 starts at 0.
std::vector<std::size_t> line_starts(std::string_view source) {
  // For "a\nb\n" this gives {0, 2, 4}: a final newline adds a start one past the end, so an empty
  // last line still counts.
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 0; i < source.size(); ++i)
    if (source[i] == '\n') starts.push_back(i + 1);
  return starts;
}

}  // namespace

bool is_dotted_name(const char* name, AdaRevision revision) {
  // Identifier: a letter, then letters and digits with single underscores between.
  const char* cursor = name;
  for (;;) {
    // Refuses an empty name and one starting with a digit, underscore or dot, and after a dot also
    // refuses "A." and "A..B".
    if (!is_letter(*cursor, revision)) return false;
    ++cursor;
    while (is_letter(*cursor, revision) || is_digit(*cursor) || *cursor == '_') {
      // An underscore must be followed by a letter or digit, which rules out "A__B" and a trailing
      // "A_".
      if (*cursor == '_' && !(is_letter(cursor[1], revision) || is_digit(cursor[1]))) return false;
      ++cursor;
    }
    if (*cursor == '\0') return true;
    if (*cursor != '.') return false;
    ++cursor;
  }
}

void check_unit_list(std::string_view source, const char* source_name, AdaRevision revision) {
  // Columns count bytes only when no carriage return hides among them.
  const bool columns_are_offsets = source.find('\r') == std::string_view::npos;
  const std::vector<std::size_t> starts = line_starts(source);
  uint32_t previous_line = 0;
  uint32_t previous_column = 0;
  uint64_t previous_text_end = 0;
  for (const Unit* unit = units_first(); unit != nullptr; unit = unit->next) {
    // The text spans: the byte before the end is the final semicolon, and
    // each unit's text may begin, at a letter of its first word, only after
    // the previous unit's end.
    fuzz_check(unit->text_end > unit->text_begin && unit->text_end <= source.size() &&
                   source[unit->text_end - 1] == ';',
               "unit text does not end on a semicolon");
    // The first unit must start at offset 0; a later one's first byte is tested with Ada 95
    // letters whatever the revision, so only an ASCII letter passes.
    fuzz_check(unit == units_first() ? unit->text_begin == 0
                                     : unit->text_begin >= previous_text_end && is_letter(source[unit->text_begin], ADA_95),
               "unit text begins elsewhere than at a word after the previous end");
    previous_text_end = unit->text_end;
    fuzz_check(unit->kind == SPEC || unit->kind == BODY || unit->kind == PROC, "unit of unknown kind");
    fuzz_check(unit->end_line != 0 && unit->end_column != 0, "unit without an end position");
    fuzz_check(unit->end_line > previous_line || (unit->end_line == previous_line && unit->end_column > previous_column),
               "unit ends out of order");
    previous_line = unit->end_line;
    previous_column = unit->end_column;
    fuzz_check(unit->end_line <= starts.size(), "unit ends past the last line");
    if (columns_are_offsets) {
      const std::size_t offset = starts[unit->end_line - 1] + unit->end_column - 1;
      fuzz_check(offset + 1 == unit->text_end, "unit end position and text end disagree");
    }
    fuzz_check(unit->full_name != nullptr && is_dotted_name(unit->full_name, revision), "malformed full name");
    fuzz_check(unit->simple_name != nullptr && is_dotted_name(unit->simple_name, revision), "malformed simple name");
    const std::size_t full_length = std::strlen(unit->full_name);
    const std::size_t simple_length = std::strlen(unit->simple_name);
    // Full "A.B" with simple "B" passes: the tail matches and a dot precedes it; full "AB" with
    // simple "B" fails on the missing dot.
    fuzz_check(full_length >= simple_length &&
                   std::strcmp(unit->full_name + full_length - simple_length, unit->simple_name) == 0 &&
                   (full_length == simple_length || unit->full_name[full_length - simple_length - 1] == '.'),
               "full name does not end with the simple name");
    fuzz_check(unit->source_file != nullptr && std::strcmp(unit->source_file, source_name) == 0,
               "unit names another source");
    for (const NameItem* item = unit->context; item != nullptr; item = item->next)
      fuzz_check(item->name != nullptr && is_dotted_name(item->name, revision), "malformed with-clause name");
    fuzz_check(unit->renaming_target == nullptr || unit->renaming_target[0] != '\0', "empty renaming target");
    // Only the unit with no successor may be units_last(), and it must be.
    fuzz_check(unit->next != nullptr || unit == units_last(), "list and its last unit disagree");
  }
}
