#ifndef MIRELCHOP_DRIVER_PARSE_REPORT_H
#define MIRELCHOP_DRIVER_PARSE_REPORT_H

#include <cstdint>
#include <cstdio>
#include <vector>

#include <QString>

#include "analysis/ada_revision.h"
#include "analysis/parse_refusal.h"

// What the parse of current_source_name found to tell the user.

// Prints, for each of `lines`, that a library-level subprogram named by an
// operator symbol stands there, which is not allowed and made no unit.
void report_library_operators(const std::vector<int32_t>& lines);

// The message for `refusal`: a syntax error, which a full Ada 95 parse
// stack is reported as too, or a construct nested too deeply for a later
// revision's. A syntax error is followed by a note of what the parse found
// there and what it would have taken, when the source could be read again
// for it. A source that was read as Ada 95 from `stream` and states no
// revision of its own is first read again from its start as Ada 2022: when
// that accepts it, `reads_later` is set and a further note follows, that it
// reads as Ada 2022 past the refusal's position, or, for a full Ada 95 parse
// stack, that it nests deeper there than an Ada 95 reading allows; either
// way naming the variable to set. The units in the list are dropped.
QString refusal_message(const ParseRefusal& refusal, FILE* stream, AdaRevision revision, bool revision_stated,
                        bool& reads_later);

// Prints refusal_message and ends the process with status 7.
[[noreturn]] void report_refusal(const ParseRefusal& refusal, FILE* stream, AdaRevision revision,
                                 bool revision_stated);

#endif
