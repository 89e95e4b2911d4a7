#ifndef MIRELCHOP_DRIVER_REVISION_ENVIRONMENT_H
#define MIRELCHOP_DRIVER_REVISION_ENVIRONMENT_H

#include "analysis/ada_revision.h"

// The environment variable that names the revision sources are read as.
constexpr char revision_variable[] = "MIRELCHOP_ADA";

// The revision that the environment variable `variable` names: Ada 95 when
// it is absent, else 95, 2005, 2012 or 2022 as written; any other value,
// the empty one included, prints the error and ends with status 7.
AdaRevision read_revision_environment(const char* variable);

#endif
