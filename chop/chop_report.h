#ifndef MIRELCHOP_CHOP_CHOP_REPORT_H
#define MIRELCHOP_CHOP_CHOP_REPORT_H

struct Unit;

// What a chop, real or dry, tells the user about a source and its units,
// and the path it gives each unit's file.

// The "From" line of the source `source_word`, unless -l or -q.
void announce_source(const char* source_word);

// The line of the unit file at `path`: the path alone with -l, else the
// "Writting" message unless -q.
void announce_unit_file(const char* path);

// The "Writting" line of the configuration file at `path`, unless -l or -q:
// no unit file, it has no place in the -l listing.
void announce_configuration_file(const char* path);

// Ends the process with status 9 when `unit` has no end position.
void check_unit_end(const Unit* unit);

// The path of `unit`'s file under the naming convention and output
// directory in force, a new string from ac_alloc.
char* unit_path_of(const Unit* unit);

// The path of the configuration file that -c appends a source of pragmas
// alone to, gnat.adc in the output directory, a new string from ac_alloc.
char* configuration_file_path();

#endif
