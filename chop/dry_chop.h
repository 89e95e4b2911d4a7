#ifndef MIRELCHOP_CHOP_DRY_CHOP_H
#define MIRELCHOP_CHOP_DRY_CHOP_H

#include "chop/chopper.h"

struct Unit;

// chop_file for --dry-run: announces the source and every unit file as a
// chop would, and stops where a chop would stop, with its message and
// status (a unit without an end, a unit file in the way without -w, a file
// that -w may not replace), but writes nothing: no temporary copy, no unit
// file, no log line. A unit file that an earlier dry chop of the run would
// have written counts as being in the way, as it would in a real run.
// Returns the number of unit files a chop would write.
int dry_chop(const ChopSource& source, const Unit* first_unit);

#endif
