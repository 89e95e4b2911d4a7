/*
 * Finds where a line ends in an open copy, and checks whether a file already holds a header
 * followed by a byte range of that copy. Positioned reads leave the copy's offset where it was,
 * and the comparison goes block by block.
 */
#include "chop/unchanged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
namespace {

// Bytes compared or searched at a time.
constexpr std::size_t block_size = 16384;

// Reads exactly `size` bytes at `offset` of `fd`; false when it cannot.
bool read_exactly(int fd, char* into, std::size_t size, uint64_t offset) {
  while (size > 0) {
    const ssize_t count = pread(fd, into, size, static_cast<off_t>(offset));
    // A count of zero means the file ended before `size` bytes arrived, so it fails rather than
    // looping forever.
    if (count <= 0) return false;
    into += count;
    size -= static_cast<std::size_t>(count);
    offset += static_cast<uint64_t>(count);
  }
  return true;
}

}  // namespace

uint64_t offset_after_newline(int fd, uint64_t from, uint64_t limit) {
  char block[block_size];
  while (from < limit) {
    const std::size_t size = static_cast<std::size_t>(std::min<uint64_t>(block_size, limit - from));
    const ssize_t count = pread(fd, block, size, static_cast<off_t>(from));
    // A short read is fine, since the next block starts after it; zero or an error gives
    // UINT64_MAX.
    if (count <= 0) return UINT64_MAX;
    // For example, starting from 100 with a newline at byte 5 of the block gives 106.
    if (const void* newline = std::memchr(block, '\n', static_cast<std::size_t>(count)))
      return from + static_cast<uint64_t>(static_cast<const char*>(newline) - block) + 1;
    from += static_cast<uint64_t>(count);
  }
  return from;
}

bool file_holds(const char* path, const std::string& head, int fd, uint64_t from, uint64_t to) {
  const int file = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return false;
  struct stat status;
  bool same = fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
              static_cast<uint64_t>(status.st_size) == head.size() + (to - from);
  char held[block_size];
  char wanted[block_size];
  // A head longer than one block cannot be compared, so it counts as different.
  if (same && !head.empty())
    same = head.size() <= block_size && read_exactly(file, held, head.size(), 0) &&
           std::memcmp(held, head.data(), head.size()) == 0;
  for (uint64_t at = from; same && at < to;) {
    const std::size_t size = static_cast<std::size_t>(std::min<uint64_t>(block_size, to - at));
    same = read_exactly(file, held, size, head.size() + (at - from)) && read_exactly(fd, wanted, size, at) &&
           std::memcmp(held, wanted, size) == 0;
    at += size;
  }
  close(file);
  return same;
}
