#ifndef MIRELCHOP_DRIVER_RUN_LOOP_H
#define MIRELCHOP_DRIVER_RUN_LOOP_H

#include <vector>

#include "analysis/ada_revision.h"

// Opens, parses, closes and chops each source in order, then prints the
// total (unless -l) and closes the log. Returns the process status: 0, or 7
// when a source cannot be opened. Each source is read as the revision that
// the pragmas before its first unit state (analysis/stated_revision.h), else
// as `run_revision`.
int run_sources(const std::vector<const char*>& sources, AdaRevision run_revision);

#endif
