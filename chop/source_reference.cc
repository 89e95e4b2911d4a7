#include "chop/source_reference.h"

#include <cstdio>

std::string source_reference_line(uint64_t line, const char* source_word) {
  char number[24];
  std::snprintf(number, sizeof number, "%06llu", static_cast<unsigned long long>(line));
  std::string text = "pragma Source_Reference (";
  text += number;
  text += ", \"";
  for (const char* byte = source_word; *byte != '\0'; ++byte) {
    if (*byte == '"') text += '"';
    text += *byte;
  }
  text += "\");\n";
  return text;
}
