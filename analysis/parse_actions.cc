#include "analysis/parse_actions.h"

#include <cstring>
#include <utility>

#include "analysis/configuration_pragmas.h"
#include "analysis/parse_strings.h"
#include "analysis/scanner.h"
#include "driver/ac_mem.h"

int32_t nesting_depth = 0;
NameItem* pending_context = nullptr;
bool in_subunit = false;
bool end_follower_awaited = false;

namespace {

// The offset of the first token after the unit end noted last (see
// note_unit_end): where the text of the next unit may begin.
uint64_t end_follower = 0;

// Notes that `unit` now ends at `semicolon`. The parser reduces a rule that
// ends with a semicolon with at most one token read after it: that token,
// when read, is the one after it, else the next one read is.
void note_unit_end(Unit* unit, const SemanticValue& semicolon) {
  const uint64_t offset = scanner_semicolon_offset(semicolon.line, semicolon.column);
  unit->text_end = offset + 1;
  const uint64_t last_read = scanner_token_offset();
  end_follower_awaited = last_read <= offset;
  if (!end_follower_awaited) end_follower = last_read;
}

// The with clause's names being gathered, not yet handed to with_clause_add.
NameItem* with_names_in_progress = nullptr;

// The link at the end of pending_context, so that adding a with clause does
// not walk the clauses before it. Only meaningful while pending_context is
// not null; whoever takes the list leaves it null.
NameItem** pending_tail = &pending_context;

// The unit made for the library item of the compilation unit being parsed,
// or null: its trailing pragmas move its end.
Unit* library_item_unit = nullptr;

// False once a configuration pragma has closed the trailing pragmas of the
// library item being parsed.
bool trailing_pragmas_open = false;

// An operator symbol is a string literal, delimited by quotation marks or by
// their replacement, the percent sign.
bool is_operator_symbol(const char* name) { return name[0] == '"' || name[0] == '%'; }

// The pragmas before the first compilation unit, once closed.
LeadingPragmas leading_pragmas = {};

// The lines of the library-level constructs named by an operator symbol so far.
std::vector<int32_t> library_operator_lines;

}  // namespace

void parse_state_reset() {
  nesting_depth = 0;
  in_subunit = false;
  name_items_free(pending_context);
  pending_context = nullptr;
  name_items_free(with_names_in_progress);
  with_names_in_progress = nullptr;
  library_item_unit = nullptr;
  trailing_pragmas_open = false;
  end_follower = 0;
  end_follower_awaited = false;
  library_operator_lines.clear();
  leading_pragmas = {};
  set_name_prefix(nullptr);
  parse_strings_release();
}

void end_follower_found() {
  end_follower = scanner_token_offset();
  end_follower_awaited = false;
}

void unit_enter(const char* name, int32_t properties) {
  const bool library_level = nesting_depth == 0;
  ++nesting_depth;
  if (!name_stack_push(name, properties) || !library_level) return;
  // A library unit takes the with clauses of its own context clause.
  name_stack_top()->context = pending_context;
  pending_context = nullptr;
}

void unit_leave() {
  --nesting_depth;
  name_stack_pop();
}

void protected_definition_enter() { ++nesting_depth; }

void protected_definition_leave() { --nesting_depth; }

uint32_t top_properties() {
  const NameStackEntry* entry = name_stack_top();
  return entry == nullptr ? 0 : static_cast<uint32_t>(entry->properties);
}

Unit* add_library_unit(UnitKind kind, uint32_t properties) {
  if (nesting_depth != 1) return nullptr;
  NameStackEntry* entry = name_stack_top();
  if (is_operator_symbol(entry->name)) {
    library_operator_lines.push_back(scan_line);
    return nullptr;
  }
  if (in_subunit)
    properties |= IS_SUBUNIT;
  else if (std::strchr(entry->name, '.') != nullptr)
    properties |= IS_CHILD;
  Unit* unit = unit_add(entry->name, kind, properties, entry->context);
  entry->context = nullptr;
  unit->text_begin = end_follower;
  library_item_unit = unit;
  return unit;
}

std::vector<int32_t> library_operator_lines_take() { return std::exchange(library_operator_lines, {}); }

void leading_pragmas_close() {
  leading_pragmas = {scanner_newest_semicolon_offset() + 1, scanner_token_offset()};
}

LeadingPragmas leading_pragmas_take() { return std::exchange(leading_pragmas, {}); }

void unit_end(Unit* unit, const SemanticValue& semicolon) {
  if (unit == nullptr || (unit->end_line != 0 && unit->end_column != 0)) return;
  unit_set_end(unit, SourcePosition{semicolon.line, semicolon.column});
  note_unit_end(unit, semicolon);
}

void library_unit_close(UnitKind kind, uint32_t properties, const SemanticValue& semicolon) {
  unit_end(add_library_unit(kind, properties), semicolon);
  unit_leave();
}

void library_renaming(const char* name, uint32_t properties, const char* target, const SemanticValue& semicolon) {
  if (name != nullptr) unit_enter(name, 0);
  Unit* unit = add_library_unit(SPEC, properties);
  unit_end(unit, semicolon);
  renaming_target_store(unit, target);
  unit_leave();
}

void package_instantiation_add(const char* name) {
  unit_enter(name, 0);
  add_library_unit(SPEC, IS_INSTANCE | IS_PACKAGE);
  unit_leave();
}

void subprogram_instantiation_add() {
  add_library_unit(SPEC, top_properties() | IS_INSTANCE | IS_BODY);
  unit_leave();
}

void package_specification_close() {
  add_library_unit(SPEC, IS_DECLARATION | IS_PACKAGE);
  unit_leave();
}

SemanticValue trailing_pragmas_begin() {
  trailing_pragmas_open = true;
  return SemanticValue{};
}

SemanticValue trailing_pragma_add(const SemanticValue& list, const SemanticValue& pragma) {
  if (trailing_pragmas_open && is_configuration_pragma(pragma.text)) trailing_pragmas_open = false;
  if (!trailing_pragmas_open) return list;
  // The unit's text now runs on to this pragma, and the next unit's after it.
  if (library_item_unit != nullptr) note_unit_end(library_item_unit, pragma);
  return pragma;
}

void compilation_unit_close(const SemanticValue& last_pragma) {
  if (library_item_unit != nullptr && last_pragma.line != 0) {
    library_item_unit->end_line = static_cast<uint32_t>(last_pragma.line);
    library_item_unit->end_column = static_cast<uint32_t>(last_pragma.column);
  }
  library_item_unit = nullptr;
  parse_strings_release();
}

void renaming_target_store(Unit* unit, const char* target) {
  if (unit == nullptr || target == nullptr) return;
  const size_t length = std::strlen(target);
  char* copy = static_cast<char*>(ac_alloc(length + 1));
  std::memcpy(copy, target, length);
  unit->renaming_target = copy;
}

NameItem* with_names_start(const char* name) {
  with_names_in_progress = name_item_new(name);
  return with_names_in_progress;
}

NameItem* with_names_prepend(const char* name, NameItem* names_reversed) {
  with_names_in_progress = name_item_prepend(name, names_reversed);
  return with_names_in_progress;
}

void with_clause_add(NameItem* names_reversed) {
  with_names_in_progress = nullptr;
  NameItem* names = nullptr;
  while (names_reversed != nullptr) {
    NameItem* next = names_reversed->next;
    names_reversed->next = names;
    names = names_reversed;
    names_reversed = next;
  }
  if (pending_context == nullptr) pending_tail = &pending_context;
  *pending_tail = names;
  while (*pending_tail != nullptr) pending_tail = &(*pending_tail)->next;
}

void subunit_begin(const char* parent) {
  set_name_prefix(parent);
  in_subunit = true;
}

void subunit_end() {
  set_name_prefix(nullptr);
  in_subunit = false;
}
