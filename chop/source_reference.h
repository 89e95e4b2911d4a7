#ifndef MIRELCHOP_CHOP_SOURCE_REFERENCE_H
#define MIRELCHOP_CHOP_SOURCE_REFERENCE_H

#include <cstdint>
#include <string>

// The line that opens a unit file cut from `source_word` whose text begins
// on `line` of the source, so that a compiler's messages point into the
// source: `pragma Source_Reference (000012, "all.ada");` and a newline, the
// line number in six digits at least, the file name as the command line
// gave it, a quotation mark in it doubled as Ada writes one.
std::string source_reference_line(uint64_t line, const char* source_word);

#endif
