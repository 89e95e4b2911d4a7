#include "chop/source_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "analysis/content_checksum.h"
#include "chop/file_io.h"
#include "chop/interrupt_cleanup.h"
#include "driver/messages.h"

namespace {

// mkstemp fills in the X's. Unit file names always carry an extension, so
// a name of this form can never be one of them.
constexpr char temporary_pattern[] = "mirelchop-XXXXXX";
static_assert(sizeof temporary_pattern <= sizeof(TemporaryCopy::name));

// Removes the copy's file; from then on a signal has nothing to remove.
int unlink_copy(const TemporaryCopy& copy) {
  const int result = unlink(copy.name);
  interrupt_track_copy(nullptr);
  return result;
}

// Ends a copy that cannot be completed: the copy closed and removed, so
// that nothing is left in the user's directory, then `message`.
[[noreturn]] void abandon_copy(const TemporaryCopy& copy, int temporary, const QString& message) {
  close(temporary);
  unlink_copy(copy);
  fail(7, message);
}

// Whether the copy (open as `temporary`) holds the bytes that the parse
// read, when the source, now `now`, is the file and the size `parsed` says.
bool same_bytes(const SourceStamp& now, const SourceStamp& parsed, int temporary) {
  if (!parsed.checksummed || now.device != parsed.device || now.inode != parsed.inode || now.size != parsed.size)
    return false;
  char buffer[copy_block_size];
  uint32_t checksum = 0;
  off_t offset = 0;
  for (ssize_t count; (count = pread(temporary, buffer, sizeof buffer, offset)) > 0; offset += count)
    checksum = content_checksum(checksum, buffer, static_cast<std::size_t>(count));
  return offset == parsed.size && checksum == parsed.checksum;
}

}  // namespace

void copy_source_to_temp(const char* source_word, int source, const SourceStamp& parsed, TemporaryCopy& copy) {
  struct stat status = {};
  fstat(source, &status);
  copy.source_device = status.st_dev;
  copy.source_inode = status.st_ino;

  std::memcpy(copy.name, temporary_pattern, sizeof temporary_pattern);
  interrupt_defer();
  const int temporary = mkstemp(copy.name);
  if (temporary >= 0) interrupt_track_copy(copy.name);
  interrupt_resume();
  if (temporary < 0) {
    // mkstemp leaves the name undefined when it fails; report the pattern.
    fail(7, translate("Error", "Error: can't open temporary file \"%1\"\n", "%1 is a file name")
                .arg(local_text(temporary_pattern)));
  }

  // The kernel copies most sources whole, from the start whatever the parse
  // read; the blocks below take what it leaves, and tell a read error from a
  // write error.
  if (lseek(source, 0, SEEK_SET) != 0)
    abandon_copy(copy, temporary,
                 translate("Error", "Error: can't read source file \"%1\"\n", "%1 is a file name")
                     .arg(local_text(source_word)));
  copy_file_data(source, temporary);
  char buffer[copy_block_size];
  for (;;) {
    const ssize_t count = read_block(source, buffer, sizeof buffer);
    // A failed read must not pass for the end of the source: the copy, and
    // every unit file cut from it, would silently lose the rest.
    if (count < 0)
      abandon_copy(copy, temporary,
                   translate("Error", "Error: can't read source file \"%1\"\n", "%1 is a file name")
                       .arg(local_text(source_word)));
    if (count > 0 && !write_block(temporary, buffer, static_cast<std::size_t>(count)))
      abandon_copy(copy, temporary, translate("Error", "Error: writing temporary file.\n"));
    if (static_cast<std::size_t>(count) < sizeof buffer) break;
  }
  // Written or replaced since the parse began: the cuts it found belong to
  // other text, unless only its times changed and its bytes are the same.
  if (fstat(source, &status) != 0 ||
      (!same_stamp(source_stamp(status), parsed) && !same_bytes(source_stamp(status), parsed, temporary)))
    abandon_copy(copy, temporary,
                 translate("Error", "Error: \"%1\" changed while it was being chopped, no unit file is written "
                                    "from it.\n",
                           "%1 is a file name")
                     .arg(local_text(source_word)));
  // Some file systems report a failed write only when the file is closed.
  if (close(temporary) != 0) {
    unlink_copy(copy);
    fail(7, translate("Error", "Error: writing temporary file.\n"));
  }
}

int read_into_unnamed_copy(int source) {
  int copy = open(".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (copy < 0) {
    // Without unnamed files here: a named one, its name gone at once.
    char name[sizeof temporary_pattern];
    std::memcpy(name, temporary_pattern, sizeof temporary_pattern);
    copy = mkostemp(name, O_CLOEXEC);
    if (copy < 0) return -1;
    unlink(name);
  }
  char buffer[copy_block_size];
  for (;;) {
    const ssize_t count = read_block(source, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0 || !write_block(copy, buffer, static_cast<std::size_t>(count))) {
      const int error = errno;
      close(copy);
      errno = error;
      return -1;
    }
  }
  if (lseek(copy, 0, SEEK_SET) != 0) {
    close(copy);
    return -1;
  }
  return copy;
}

bool remove_temporary_copy(const TemporaryCopy& copy) {
  if (unlink_copy(copy) == 0) return true;
  print_message(stderr, translate("Error", "Error: can't remove temporary file.\n"));
  return false;
}
