#ifndef MIRELCHOP_DRIVER_SYSTEM_REASON_H
#define MIRELCHOP_DRIVER_SYSTEM_REASON_H

#include <QString>

// The line that says why a file could not be opened or examined, after the
// error itself: "Reason: ...", translated, from `error`, an errno value. The
// common reasons have texts of their own, so that they read alike in every
// language whatever the system's own messages; any other is the system's.
QString system_reason(int error);

#endif
