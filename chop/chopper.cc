#include "chop/chopper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "analysis/ac_tree.h"
#include "chop/chop_report.h"
#include "chop/copy_reader.h"
#include "chop/file_io.h"
#include "chop/identity_set.h"
#include "chop/interrupt_cleanup.h"
#include "chop/overwrite_rule.h"
#include "chop/protected_sources.h"
#include "chop/source_copy.h"
#include "chop/source_reference.h"
#include "chop/unchanged_file.h"
#include "chop/studio_log.h"
#include "chop/unit_file.h"
#include "driver/ac_mem.h"
#include "driver/byte_text.h"
#include "driver/messages.h"
#include "driver/process_exit.h"
#include "driver/run_settings.h"

namespace {

// What one chop holds, kept together so that every error path can release
// it and leave the directories clean.
struct ChopState {
  const char* source_word;
  const Unit* first_unit;  // the units being chopped
  TemporaryCopy copy;
  CopyReader reader;
  uint64_t offset;       // the offset of the next byte of the copy
  uint64_t line;         // the source line of that byte, counted with -r only
  timespec modified;     // the source's modification time, for -p
  bool byte_order_mark;  // the source opens with a mark that belongs to every unit file
  int unit_fd;           // the unit file being written, or -1
  // Text of the copy taken for the open unit file and not yet written: a
  // run of the reader's block, written when the block is refilled, before
  // other bytes, and when the file is closed, so that a unit's text
  // usually leaves in one write.
  const char* pending;
  std::size_t pending_size;
  char* unit_path;       // its path, from ac_alloc, or null
  bool unit_is_source;   // the open unit file is the source itself
  // The new file beside the unit file's path (from ac_alloc) that holds its
  // text and takes the path's place once complete; null while the unit
  // file is written in place or aside, or made without a name.
  char* unit_temporary;
  bool unit_unnamed;     // the open unit file was made without a name, and gets its path once complete
  struct stat unit_status;  // the new file as made
  bool unnamed_files;    // this system can name a file made without one
  // The source's own unit file, written aside under a temporary name in its
  // directory (from ac_alloc, or null) and put in place of the source only
  // once every other unit file is complete and on the disk.
  char* aside_path;
  char* aside_target;    // the unit file's path, which names the source
  struct stat aside_status;  // the file aside, which becomes the source's
  bool source_replaced;  // some unit file of this chop was the source itself
  bool source_rewritten;  // and was written again: the copy holds text found nowhere else
  QByteArray kept_notice;  // once source_replaced: where the original text is kept
  IdentitySet written;   // with -w: the unit files written, by identity
  // With -c: the configuration pragmas before the first unit, through the
  // end of their line, which open every later unit file; and the offset
  // where they end in the copy.
  std::string configuration;
  uint64_t configuration_end;
};

// The chop in progress, between the making of its copy and its end.
ChopState* active_chop = nullptr;

// Tells the user where the original text of a replaced source is kept.
QString kept_copy_message(const ChopState& chop) {
  return translate("Error", "Error: the original text of \"%1\" is kept in \"%2\".\n", "%1 and %2 are file names")
      .arg(local_text(chop.source_word), local_text(chop.copy.name));
}

// Removes the source's own unit file written aside, if any: it never took
// the source's place, and the source is whole. Forgets the path it was for.
void drop_aside(ChopState& chop) {
  if (chop.aside_path != nullptr) {
    interrupt_track_aside(nullptr);
    unlink(chop.aside_path);
    ac_free(chop.aside_path);
    chop.aside_path = nullptr;
  }
  ac_free(chop.aside_target);
  chop.aside_target = nullptr;
}

// Lets go of what the chop holds, when it is cut short and when it ends:
// closes the open unit file, if any, and removes the new file that was to
// take its path, being incomplete (a file that stands at a unit file's
// path, the source itself included, is never removed); frees the chop's
// memory and closes the copy; then, when `copy_needed` (it holds text found
// nowhere else), keeps the temporary copy and tells the user where, else
// removes it.
void release_chop(ChopState& chop, bool copy_needed) {
  active_chop = nullptr;
  if (chop.unit_fd >= 0) close(chop.unit_fd);
  if (chop.unit_temporary != nullptr) {
    interrupt_track_unit(nullptr);
    unit_file_remove_own(chop.unit_temporary, chop.unit_status);
    ac_free(chop.unit_temporary);
  }
  drop_aside(chop);
  ac_free(chop.unit_path);
  identity_set_release(chop.written);
  copy_reader_close(chop.reader);
  if (copy_needed) {
    interrupt_forget_all();
    print_message(stderr, kept_copy_message(chop));
  } else {
    // The copy is not the only full text: a signal from here on removes it.
    interrupt_keep_copy(nullptr, 0);
    remove_temporary_copy(chop.copy);
  }
}

// Runs when the process ends in the middle of a chop, whatever ends it (an
// error of the chop, or memory running out). A signal meanwhile removes
// nothing: this clean-up removes each file itself, once. Once the source
// has been replaced by a unit file, the copy holds the only full text of
// the source, so it is kept, and a unit file that is the source is not
// removed either.
void release_active_chop() {
  ChopState& chop = *active_chop;
  interrupt_forget_all();
  release_chop(chop, chop.source_replaced);
}

// Writes the text taken for the open unit file; a failure ends the chop.
void write_pending_text(ChopState& chop) {
  if (chop.pending_size == 0) return;
  const std::size_t size = chop.pending_size;
  chop.pending_size = 0;
  if (!write_block(chop.unit_fd, chop.pending, size)) fail(7, write_error(chop.unit_path));
}

// Writes bytes to the open unit file, after the text taken for it; a
// failure ends the chop.
void write_unit_text(ChopState& chop, const char* data, std::size_t size) {
  write_pending_text(chop);
  if (!write_block(chop.unit_fd, data, size)) fail(7, write_error(chop.unit_path));
}

// Makes bytes of the copy ready to take, refilling the reader's block once
// every byte of it is taken; false at the end of the copy.
bool fill_copy(ChopState& chop) {
  if (chop.reader.start >= chop.reader.end) write_pending_text(chop);
  return copy_reader_fill(chop.reader);
}

// Ends the chop when the copy could not be read to its end, which would
// otherwise pass for its end, or when it ended before `end`, where the
// parse saw a unit's text end (the source shrank, or could not be read a
// second time): either way the unit files would be cut short.
void check_copy_read(const ChopState& chop, uint64_t end) {
  if (chop.reader.failed || chop.offset < end)
    fail(7, translate("Error", "Error: can't read source file \"%1\"\n", "%1 is a file name")
                .arg(local_text(chop.source_word)));
}

// Ends the chop unless `placed` (0, or -1 with errno) tells that the
// complete new file of the open unit file took its path, closing `fd`
// first unless -1. Without -w, something that appeared at the path since
// it was found free is still not the chop's to replace.
void refuse_unless_placed(ChopState& chop, int placed, int fd) {
  if (placed == 0) return;
  const bool exists = no_overwrite && errno == EEXIST;
  if (fd >= 0) close(fd);
  char* path = chop.unit_path;
  chop.unit_path = nullptr;
  refuse_unit_file({exists ? OverwriteVerdict::exists : OverwriteVerdict::cannot_open, nullptr}, path);
}

// Closes the open unit file, if any, puts it in place and logs it once it
// is complete. Some file systems report a failed write only on close, so
// that is checked like every write. With -p the file first takes the
// source's modification time.
void close_unit_file(ChopState& chop) {
  if (chop.unit_fd < 0) return;
  write_pending_text(chop);
  const int fd = chop.unit_fd;
  chop.unit_fd = -1;
  const timespec times[2] = {{0, UTIME_OMIT}, chop.modified};
  if (keep_source_time && futimens(fd, times) != 0) {
    close(fd);
    fail(7, write_error(chop.unit_path));
  }
  // A file made without a name is named through its open descriptor.
  if (chop.unit_unnamed) refuse_unless_placed(chop, unit_file_name_unnamed(fd, chop.unit_path, no_overwrite), fd);
  if (close(fd) != 0) {
    if (chop.unit_unnamed) unit_file_remove_own(chop.unit_path, chop.unit_status);
    fail(7, write_error(chop.unit_path));
  }
  chop.unit_unnamed = false;
  if (chop.unit_temporary != nullptr) {
    refuse_unless_placed(chop, unit_file_put_in_place(chop.unit_temporary, chop.unit_path, no_overwrite), -1);
    // Its name is gone with the rename: nothing is left to remove.
    interrupt_track_unit(nullptr);
    ac_free(chop.unit_temporary);
    chop.unit_temporary = nullptr;
  }
  if (studio_log != nullptr) studio_log_write(chop.unit_path);
  chop.unit_is_source = false;
  ac_free(chop.unit_path);
  chop.unit_path = nullptr;
}

// Takes the next `span` bytes of the copy, all read, for the open unit
// file, unless `write` is false, and moves past them.
void take_copy_span(ChopState& chop, std::size_t span, bool write = true) {
  CopyReader& reader = chop.reader;
  const char* begin = reader.block + reader.start;
  if (write) {
    if (chop.pending_size != 0 && chop.pending + chop.pending_size != begin) write_pending_text(chop);
    if (chop.pending_size == 0) chop.pending = begin;
    chop.pending_size += span;
  }
  if (source_references) chop.line += static_cast<uint64_t>(std::count(begin, begin + span, '\n'));
  reader.start += span;
  chop.offset += span;
}

// Copies the bytes of the copy before offset `end` to the open unit file,
// or all of them when the copy ends first; with `write` false, only moves
// past them.
void copy_until(ChopState& chop, uint64_t end, bool write = true) {
  CopyReader& reader = chop.reader;
  while (chop.offset < end && fill_copy(chop))
    take_copy_span(chop, static_cast<std::size_t>(std::min<uint64_t>(reader.end - reader.start, end - chop.offset)),
                   write);
}

// Copies bytes of the copy to the open unit file through the next newline,
// but none from offset `limit` on.
void copy_through_newline(ChopState& chop, uint64_t limit) {
  CopyReader& reader = chop.reader;
  bool found = false;
  while (!found && chop.offset < limit && fill_copy(chop)) {
    const char* begin = reader.block + reader.start;
    std::size_t span = static_cast<std::size_t>(std::min<uint64_t>(reader.end - reader.start, limit - chop.offset));
    const void* newline = std::memchr(begin, '\n', span);
    found = newline != nullptr;
    if (found) span = static_cast<std::size_t>(static_cast<const char*>(newline) - begin) + 1;
    take_copy_span(chop, span);
  }
}

// Copies one unit's text to the open unit file: from the read position
// through its final semicolon, then on through the newline that ends that
// line, unless the next unit's text begins first, on the same line. Text
// after the last unit is left for copy_remaining_text. A read position
// already past the semicolon (the previous unit's text took it) still
// takes the rest of the line.
void copy_unit_text(const Unit* unit, ChopState& chop) {
  check_unit_end(unit);
  copy_until(chop, unit->text_end);
  check_copy_read(chop, unit->text_end);
  if (unit->next != nullptr) copy_through_newline(chop, unit->next->text_begin);
  check_copy_read(chop, 0);
}

// The UTF-8 byte-order mark that a source read as a later revision may open with.
constexpr char byte_order_mark[] = "\xEF\xBB\xBF";
constexpr std::size_t byte_order_mark_size = sizeof byte_order_mark - 1;

// Whether the copy opens with a byte-order mark that the scanner read as
// one: the mark is then the whole source's, and each unit file repeats it.
bool opens_with_byte_order_mark(CopyReader& reader, AdaRevision revision) {
  return revision != ADA_95 && copy_reader_fill(reader) && reader.end - reader.start >= byte_order_mark_size &&
         std::memcmp(reader.block + reader.start, byte_order_mark, byte_order_mark_size) == 0;
}

// Copies what is left of the copy, the text after the last unit, to the open unit file.
void copy_remaining_text(ChopState& chop) {
  CopyReader& reader = chop.reader;
  while (fill_copy(chop)) take_copy_span(chop, reader.end - reader.start);
  check_copy_read(chop, 0);
}

// Ends the chop unless `verdict` lets the unit file at `path` (taking
// ownership of the string) be written, first closing `fd` (when not -1) and
// resuming signals.
void enforce_verdict(const OverwriteVerdict& verdict, char* path, int fd) {
  if (allows_writing(verdict)) return;
  if (fd >= 0) close(fd);
  interrupt_resume();
  refuse_unit_file(verdict, path);
}

// Notes a unit file that this chop writes a second time; the earlier text
// is replaced, and if the file is the source, the copy keeps the only text
// of the earlier unit.
void note_rewritten_unit_file(ChopState& chop, const char* path) {
  print_message(stderr, translate("Error", "Warning: the unit file \"%1\" is written twice, the later unit replaces "
                                           "the earlier one.\n",
                                  "%1 is a file name")
                            .arg(local_text(path)));
  if (chop.unit_is_source) chop.source_rewritten = true;
}

// Whether a unit before `unit` in this chop has its file at `path`: it was
// written there, since the chop got past it. Looked for only once the path
// is refused, so a chop that succeeds never pays for it.
bool written_by_earlier_unit(const ChopState& chop, const Unit* unit, const char* path) {
  bool found = false;
  for (const Unit* earlier = chop.first_unit; earlier != unit && !found; earlier = earlier->next) {
    char* earlier_path = unit_path_of(earlier);
    found = std::strcmp(earlier_path, path) == 0;
    ac_free(earlier_path);
  }
  return found;
}

// What stands at `path`, judged by the descriptor opened there: its
// descriptor, with its fstat in `status` and the verdict on it, or -1 when
// nothing stands there (or a symbolic link, which the unit file replaces).
// Whatever may not be written there ends the chop before anything changes.
int open_standing_file(const ChopState& chop, char* path, struct stat& status, OverwriteVerdict& verdict) {
  verdict = {OverwriteVerdict::write, nullptr};
  const int fd = unit_file_open_existing(path);
  if (fd < 0) {
    if (errno != ENOENT) enforce_verdict(judge_failed_open(errno, false), path, -1);
    return -1;
  }
  verdict = fstat(fd, &status) == 0 ? judge_unit_file(status, chop.copy.source_device, chop.copy.source_inode)
                                    : OverwriteVerdict{OverwriteVerdict::cannot_open, nullptr};
  enforce_verdict(verdict, path, fd);
  return fd;
}

// Makes the new file that is to take the place of `path`, with the owner,
// permissions and attributes of the file standing there, open as
// `standing_fd` (-1 for none) that `standing` describes, and returns its
// descriptor with its path in `name`, or with `name` null and `unnamed`
// set when, nothing standing there, it was made without a name (which
// `unnamed_allowed` allows); or -1 with `name` null when the file standing
// there is to be written in place instead: the directory takes no new
// file, or the new one could not be that file's in every respect. Only a
// file with no other name may be written in place: a new file takes the
// name of one with others, which keep their text, owned by this process if
// need be. Ends the chop when neither can be done.
int create_replacement(char* path, int standing_fd, const struct stat& standing, bool unnamed_allowed, char*& name,
                       bool& unnamed) {
  const bool in_place_allowed = standing_fd >= 0 && standing.st_nlink == 1;
  name = nullptr;
  unnamed = false;
  // Cheaper than a name and a rename, and nothing to remove if the run ends first.
  if (standing_fd < 0 && unnamed_allowed) {
    const int fd = unit_file_create_unnamed(path);
    unnamed = fd >= 0;
    if (unnamed) return fd;
  }
  if (in_place_allowed && !unit_file_owner_can_be_kept(standing)) return -1;
  const int fd = unit_file_create_beside(path, name);
  if (fd < 0) {
    if (in_place_allowed && (errno == EACCES || errno == EPERM || errno == EROFS)) return -1;
    enforce_verdict({OverwriteVerdict::cannot_open, nullptr}, path, standing_fd);
  }
  if (standing_fd >= 0 && !unit_file_take_attributes(fd, standing_fd, standing) && in_place_allowed) {
    close(fd);
    unlink(name);
    ac_free(name);
    name = nullptr;
    return -1;
  }
  return fd;
}

// The source's own unit file, complete: once every unit file of the chop
// and it are on the disk, it takes the source's name, and the directory
// keeps the change. A kill before leaves the source whole, after it fully
// chopped.
void put_aside_in_place(ChopState& chop) {
  const int aside = open(chop.aside_path, O_RDONLY | O_CLOEXEC);
  const bool synced = aside >= 0 && syncfs(aside) == 0;
  if (aside >= 0) close(aside);
  if (!synced || rename(chop.aside_path, chop.aside_target) != 0) fail(7, write_error(chop.aside_target));
  interrupt_track_aside(nullptr);
  ac_free(chop.aside_path);
  chop.aside_path = nullptr;
  // Now the source's name holds one of its units, found nowhere else.
  protected_sources_mark_renamed(chop.copy.source_device, chop.copy.source_inode, chop.aside_status.st_dev,
                                 chop.aside_status.st_ino);
  const char* slash = std::strrchr(chop.aside_target, '/');
  const std::string directory =
      slash == nullptr ? std::string(".") : std::string(static_cast<const char*>(chop.aside_target), slash + 1);
  const int directory_fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory_fd >= 0) {
    fsync(directory_fd);
    close(directory_fd);
  }
}

// Opens the file of `unit` at `path` (taking ownership of the string) for
// its text, under the overwrite rule (see chop/overwrite_rule.h), and makes
// it the open unit file. What stands at the path is judged by the
// descriptor opened there. The text goes to a new file beside the path,
// which takes the path's place once complete, so that the path holds the
// old file or the whole new one; the source's own unit file takes the
// source's place only at the end of the chop (see put_aside_in_place).
// Where no new file can be that file (see create_replacement), the file
// standing there is emptied and written in place.
void open_unit_file(ChopState& chop, const Unit* unit, char* path) {
  struct stat standing = {};
  if (no_overwrite && lstat(path, &standing) == 0)
    refuse_unit_file({written_by_earlier_unit(chop, unit, path) ? OverwriteVerdict::exists_ours
                                                                : OverwriteVerdict::exists,
                      nullptr},
                     path);
  // A name that the file system refuses (too long, below no directory).
  if (no_overwrite && errno != ENOENT) refuse_unit_file({OverwriteVerdict::cannot_open, nullptr}, path);
  interrupt_defer();
  OverwriteVerdict verdict = {OverwriteVerdict::write, nullptr};
  int standing_fd = no_overwrite ? -1 : open_standing_file(chop, path, standing, verdict);
  // Found at the path after this chop wrote it there: written twice.
  const bool rewritten = standing_fd >= 0 && identity_set_contains(chop.written, unit_file_identity(standing));
  chop.unit_is_source = verdict.kind == OverwriteVerdict::write_source;
  // A second unit of the source's name puts aside its text instead.
  if (chop.unit_is_source) drop_aside(chop);
  char* name = nullptr;
  bool unnamed = false;
  int fd = create_replacement(path, standing_fd, standing, chop.unnamed_files, name, unnamed);
  struct stat made = standing;
  if (unnamed) {
    if (fstat(fd, &made) != 0) made = {};
    chop.unit_unnamed = true;
    chop.unit_status = made;
  } else if (fd >= 0) {
    if (fstat(fd, &made) != 0) made = {};
    if (chop.unit_is_source) {
      chop.aside_path = name;
      const std::size_t length = std::strlen(path);
      chop.aside_target = static_cast<char*>(ac_alloc(length + 1));
      std::memcpy(chop.aside_target, path, length + 1);
      chop.aside_status = made;
      interrupt_track_aside(chop.aside_path);
    } else {
      chop.unit_temporary = name;
      chop.unit_status = made;
      interrupt_track_unit(chop.unit_temporary);
    }
    if (standing_fd >= 0) close(standing_fd);
  } else {
    fd = standing_fd;
  }
  chop.unit_fd = fd;
  chop.unit_path = path;
  if (chop.unit_is_source && fd == standing_fd && !chop.source_replaced) {
    chop.source_replaced = true;
    chop.kept_notice = bytes_from_text(kept_copy_message(chop));
    interrupt_keep_copy(chop.kept_notice.constData(), static_cast<std::size_t>(chop.kept_notice.size()));
  }
  interrupt_resume();
  // Remembered as what the path shows the next unit: the source stays
  // there until the end, and a second unit named like it finds it again.
  if (!no_overwrite) identity_set_insert(chop.written, unit_file_identity(chop.unit_is_source ? standing : made));
  if (rewritten) note_rewritten_unit_file(chop, path);
  if (fd == standing_fd && standing.st_size != 0 && ftruncate(fd, 0) != 0) fail(7, write_error(path));
}

// The number of units in the list from `first`.
std::size_t units_in(const Unit* first) {
  std::size_t count = 0;
  for (const Unit* unit = first; unit != nullptr; unit = unit->next) ++count;
  return count;
}

// Drops the log when it is one of the unit files of the list from `first`,
// before any of them is written: appended to, a unit file would no longer
// hold its unit's text, and a log created first would stand in its way.
void refuse_log_at_unit_files(const Unit* first) {
  for (const Unit* unit = first; unit != nullptr && studio_log != nullptr; unit = unit->next) {
    char* path = unit_path_of(unit);
    studio_log_refuse_unit_path(path);
    ac_free(path);
  }
}


// What opens a unit file before its text: unless its text `starts_source`
// (which then holds them), the source's byte-order mark repeated and with
// -c its configuration pragmas, each line of these after a Source_Reference
// pragma of its own with -r; with -r then the pragma naming the line the
// unit's text starts on. A mark stays first, where a compiler reads it as
// one.
std::string unit_file_head(const ChopState& chop, bool starts_source) {
  std::string head;
  if (chop.byte_order_mark && !starts_source) head = byte_order_mark;
  if (!chop.configuration.empty() && !starts_source) {
    if (source_references) head += source_reference_line(1, chop.source_word);
    head += chop.configuration;
  }
  if (source_references) head += source_reference_line(chop.line, chop.source_word);
  return head;
}

// With --skip-unchanged and -w: when the file at `path` already holds just
// what `unit`'s file would, leaves it untouched (its time
// included), moves the copy past the unit's text and returns true.
bool leave_unchanged(ChopState& chop, const Unit* unit, const char* path) {
  // The mark that starts the source comes before the pragma: no single head
  // to compare. A unit without an end goes on to the error a chop gives it.
  const bool starts_source = chop.offset == 0;
  if ((starts_source && source_references && (chop.byte_order_mark || !chop.configuration.empty())) ||
      unit->end_line == 0 || unit->end_column == 0)
    return false;
  struct stat copy_status;
  if (fstat(chop.reader.fd, &copy_status) != 0) return false;
  const uint64_t copy_size = static_cast<uint64_t>(copy_status.st_size);
  const uint64_t start = std::max(chop.offset, unit->text_end);
  const uint64_t end = unit->next == nullptr ? copy_size
                                             : offset_after_newline(chop.reader.fd, start, unit->next->text_begin);
  if (end > copy_size || start > copy_size) return false;
  if (!file_holds(path, unit_file_head(chop, starts_source), chop.reader.fd, chop.offset, end)) return false;
  copy_until(chop, end, false);
  return true;
}

// Appends the whole copy but a byte-order mark, a source of pragmas alone,
// to the configuration file, and moves the copy past it.
void append_configuration_file(ChopState& chop) {
  if (chop.byte_order_mark) copy_until(chop, byte_order_mark_size, false);
  char* path = configuration_file_path();
  const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  struct stat status;
  if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    if (fd >= 0) close(fd);
    refuse_unit_file({OverwriteVerdict::cannot_open, nullptr}, path);
  }
  announce_configuration_file(path);
  chop.unit_fd = fd;
  chop.unit_path = path;
  copy_until(chop, UINT64_MAX);
  check_copy_read(chop, 0);
  write_pending_text(chop);
  chop.unit_fd = -1;
  chop.unit_path = nullptr;
  if (close(fd) != 0) fail(7, write_error(path));
  ac_free(path);
}

// With -c, the pragmas before the first unit, the configuration pragmas of
// the whole source: a source of them alone goes to the configuration file;
// otherwise they, through the newline that ends their line unless the first
// unit's text begins first, are kept to open every later unit file.
void take_configuration_pragmas(ChopState& chop, const ChopSource& source, const Unit* first_unit) {
  if (!compilation_mode || source.configuration_end == 0) return;
  if (first_unit == nullptr) {
    append_configuration_file(chop);
    return;
  }
  const uint64_t end = offset_after_newline(chop.reader.fd, source.configuration_end, source.configuration_next);
  const uint64_t start = chop.byte_order_mark ? byte_order_mark_size : 0;
  if (end == UINT64_MAX || end < start) check_copy_read(chop, UINT64_MAX);
  chop.configuration.resize(end - start);
  if (pread(chop.reader.fd, chop.configuration.data(), end - start, static_cast<off_t>(start)) !=
      static_cast<ssize_t>(end - start))
    check_copy_read(chop, UINT64_MAX);
  chop.configuration_end = end;
}

}  // namespace

int chop_file(const ChopSource& source, const Unit* first_unit) {
  const char* source_word = source.word;
  announce_source(source_word);
  refuse_log_at_unit_files(first_unit);
  install_interrupt_cleanup();
  ChopState chop = {};
  chop.source_word = source_word;
  chop.first_unit = first_unit;
  chop.unit_fd = -1;
  chop.reader.fd = -1;
  copy_source_to_temp(source_word, source.fd, source.parsed, chop.copy);
  active_chop = &chop;
  set_exit_cleanup(release_active_chop);
  if (!copy_reader_open(chop.reader, chop.copy.name))
    fail(7, translate("Error", "Error : can't open file \"%1\" for chopping.\n", "%1 is a file name")
                .arg(local_text(source_word)));
  chop.offset = 0;
  chop.line = 1;
  chop.modified = source.parsed.modified;
  chop.byte_order_mark = opens_with_byte_order_mark(chop.reader, source.revision);
  chop.unnamed_files = unit_file_can_name_unnamed();
  if (!no_overwrite) identity_set_reserve(chop.written, units_in(first_unit));

  int count = 0;
  take_configuration_pragmas(chop, source, first_unit);
  for (const Unit* unit = first_unit; unit != nullptr; unit = unit->next, ++count) {
    close_unit_file(chop);
    char* path = unit_path_of(unit);
    if (skip_unchanged && !no_overwrite && leave_unchanged(chop, unit, path)) {
      announce_unit_file(path);
      if (studio_log != nullptr) studio_log_write(path);
      ac_free(path);
      continue;
    }
    open_unit_file(chop, unit, path);
    announce_unit_file(chop.unit_path);
    const bool starts_source = chop.offset == 0;
    if (chop.byte_order_mark && starts_source) copy_until(chop, byte_order_mark_size);
    // The configuration pragmas are the first file's text: with -r, named
    // by a pragma of their own, as in every later file.
    if (starts_source && source_references && !chop.configuration.empty()) {
      const std::string reference = source_reference_line(chop.line, source_word);
      write_unit_text(chop, reference.data(), reference.size());
      copy_until(chop, chop.configuration_end);
    }
    const std::string head = unit_file_head(chop, starts_source);
    if (!head.empty()) write_unit_text(chop, head.data(), head.size());
    copy_unit_text(unit, chop);
  }
  if (chop.unit_fd >= 0) {
    copy_remaining_text(chop);
    close_unit_file(chop);
  }
  if (chop.aside_path != nullptr) put_aside_in_place(chop);
  set_exit_cleanup(nullptr);
  // The source file now holds one of its units, found nowhere else once the copy goes.
  if (chop.source_replaced) protected_sources_mark_replaced(chop.copy.source_device, chop.copy.source_inode);
  // The unit files are complete: the copy holds text found nowhere else only
  // when a later unit replaced the source's first unit file.
  release_chop(chop, chop.source_rewritten);
  return count;
}
