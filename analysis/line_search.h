#ifndef MIRELCHOP_ANALYSIS_LINE_SEARCH_H
#define MIRELCHOP_ANALYSIS_LINE_SEARCH_H

// The search of a source's bytes for a line's end, for the scanner's skip
// of a comment. Lines are short, so a library
// search, which costs a start-up at every line, costs more than the line's
// bytes; these take 32 bytes at a step from the first where the processor
// has AVX2, and never read outside [from, end).

// The first carriage return or newline in [from, end), else end.
const char* line_search_end(const char* from, const char* end);

#endif
