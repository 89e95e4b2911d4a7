#ifndef MIRELCHOP_CHOP_UNCHANGED_FILE_H
#define MIRELCHOP_CHOP_UNCHANGED_FILE_H

#include <cstdint>
#include <string>

// What --skip-unchanged needs to leave a unit file as it is: where a unit's
// text ends, read ahead in the copy without moving its reader, and whether
// a file already holds that text.

// The offset just past the first newline in [from, limit) of the file open
// as `fd`, else `limit`; `from` itself when it is not before `limit`.
// UINT64_MAX when the file cannot be read there.
uint64_t offset_after_newline(int fd, uint64_t from, uint64_t limit);

// Whether the regular file at `path` (not a symbolic link there) holds
// exactly `head` followed by the bytes [from, to) of the file open as `fd`.
bool file_holds(const char* path, const std::string& head, int fd, uint64_t from, uint64_t to);

#endif
