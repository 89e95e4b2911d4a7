/*
 * Defines the run-wide settings with their start-up values: every switch is off except
 * no_overwrite, which stays on until -w clears it, and null pointers mean unset.
 */
#include "driver/run_settings.h"

const char* current_source_name = nullptr;
NamingFunction naming_convention = nullptr;
bool naming_from_default = false;
bool list_only = false;
bool no_overwrite = true;
const char* output_directory = nullptr;
FILE* studio_log = nullptr;
const char* studio_log_name = nullptr;
bool quiet = false;
bool source_references = false;
bool keep_source_time = false;
bool compilation_mode = false;
int krunch_length = 0;
bool keep_going = false;
bool skip_unchanged = false;
bool dry_run = false;
