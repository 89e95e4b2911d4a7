#ifndef MIRELCHOP_CHOP_CHOPPER_H
#define MIRELCHOP_CHOP_CHOPPER_H

#include <cstdint>

#include "analysis/ada_revision.h"
#include "chop/source_stamp.h"

struct Unit;

// A parsed source, as the chop takes it.
struct ChopSource {
  const char* word;      // the command-line word, for messages and the listing
  int fd;                // the source as opened for its parse; read again from its start
  SourceStamp parsed;    // what it was when its parse began (see chop/source_stamp.h)
  AdaRevision revision;  // what it was read as
  // Where the pragmas before its first unit end, and where the token after
  // them begins (analysis/parse_actions.h, LeadingPragmas); 0 when none.
  uint64_t configuration_end;
  uint64_t configuration_next;
};

// Writes one file per unit of the list starting at `first_unit` (null for
// none), cut by the units' byte offsets from a temporary copy of `source`,
// which must still be the file its stamp describes, and returns how many
// unit files were written. Each file gets the text from where the previous
// one's ended through its unit's final semicolon and on through the newline
// of that line, or up to the next unit's text when that begins first, on
// that line; text before the first unit goes with the first, text after
// the last with the last. A source read as a later revision that opens
// with a byte-order mark has every unit file open with it. With -c, the
// pragmas before the first unit, through the end of their line, open every
// unit file too; a source of pragmas alone is appended to gnat.adc in the
// output directory. Reads the run settings for naming,
// placement, the overwrite rule, the listing and the log. Ends the process
// itself on every error (status 5, 7 or 9) and otherwise returns only when
// all units were written and the temporary copy is gone.
int chop_file(const ChopSource& source, const Unit* first_unit);

#endif
