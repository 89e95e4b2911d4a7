#ifndef MIRELCHOP_DRIVER_RUN_SETTINGS_H
#define MIRELCHOP_DRIVER_RUN_SETTINGS_H

#include <cstdio>

struct Unit;

// A naming convention: turns a unit into a new file name from ac_alloc.
using NamingFunction = char* (*)(const Unit* unit);

// Settings of the run, filled at start-up and read for the rest of it, by
// the analysis (the source named in its messages) and the chopper as well as
// the driver.
extern const char* current_source_name;     // the command-line word of the source being processed
extern NamingFunction naming_convention;    // the file-naming function in force
extern bool naming_from_default;            // MIRELCHOP was absent at start-up
extern bool list_only;                      // -l: print generated file names only, no total
extern bool no_overwrite;                   // cleared by -w
extern const char* output_directory;        // where unit files go; null for the working directory
extern FILE* studio_log;                    // -studio_log stream, or null
extern const char* studio_log_name;         // the file name it was opened with, for messages

// Settings that only the words of MIRELCHOP_OPTIONS set (see
// driver/options_environment.h); all off when it is unset.
extern bool quiet;                  // -q: no From or Writting lines
extern bool source_references;      // -r: a Source_Reference pragma opens each unit file
extern bool keep_source_time;       // -p: each unit file takes the source's modification time
// -c: the configuration pragmas before a source's first unit open every
// unit file of it, and a source of such pragmas alone goes to gnat.adc
extern bool compilation_mode;
extern int krunch_length;           // -k, -kN: GNAT file names krunched to so many characters; 0: not
extern bool keep_going;             // --keep-going: a source that fails does not stop the run
extern bool skip_unchanged;         // --skip-unchanged: a unit file that would not change is not written
extern bool dry_run;                // --dry-run: everything checked and announced, nothing written

#endif
