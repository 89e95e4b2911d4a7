#ifndef MIRELCHOP_DRIVER_OPTIONS_ENVIRONMENT_H
#define MIRELCHOP_DRIVER_OPTIONS_ENVIRONMENT_H

// The environment variable that carries the options the command line has
// no room for, gnatchop's among them.
constexpr char options_variable[] = "MIRELCHOP_OPTIONS";

// Applies the words of the environment variable `variable`, separated by
// blanks, to the run settings (driver/run_settings.h): -q, -r, -p, -c, -k
// or -kN (N from 1 to 999), --keep-going, --skip-unchanged and --dry-run.
// Nothing when it is absent or blank. An unknown or malformed word prints
// the error naming the variable and the word and ends with status 7.
void read_options_environment(const char* variable);

// Whether `word` is one of the words that `variable` takes, as
// read_options_environment reads them.
bool is_environment_option(const char* word);

#endif
