#include "driver/run_loop.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <optional>

#include "analysis/ac_tree.h"
#include "analysis/parser.h"
#include "analysis/scanner.h"
#include "analysis/stated_revision.h"
#include "chop/chopper.h"
#include "chop/dry_chop.h"
#include "chop/protected_sources.h"
#include "chop/source_copy.h"
#include "chop/source_stamp.h"
#include "chop/studio_log.h"
#include "driver/exit_trap.h"
#include "driver/messages.h"
#include "driver/naming.h"
#include "driver/options_environment.h"
#include "driver/parse_report.h"
#include "driver/process_exit.h"
#include "driver/revision_environment.h"
#include "driver/run_settings.h"
#include "driver/system_reason.h"

namespace {

// How often a source is opened again when another run replaced it while
// this one waited for its lock.
constexpr int lock_attempts = 16;

// How long a run waits for a source's lock before it says that it waits.
constexpr int silent_lock_wait_ms = 1000;
constexpr int lock_poll_ms = 50;

// Waits for the advisory lock on the open source `fd`, which serialises two
// runs on one source that may replace it (-w): the second chops what the
// first left. A run that only reads the source (no -w, or --dry-run) shares
// the lock with others that only read. After a second of waiting, says on
// standard error which file it waits for, then waits on. True when the path
// still names the file locked; a file system without such locks leaves the
// source unlocked, as a run on it always was.
bool lock_source(int fd, const char* path) {
  const int operation = no_overwrite || dry_run ? LOCK_SH : LOCK_EX;
  for (int waited_ms = 0; flock(fd, operation | LOCK_NB) != 0;) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return true;
    if (waited_ms < silent_lock_wait_ms) {
      usleep(lock_poll_ms * 1000);
      waited_ms += lock_poll_ms;
      continue;
    }
    print_message(stderr, translate("Message", "Waiting for \"%1\", which another run holds locked...\n",
                                    "%1 is a file name")
                              .arg(local_text(path)));
    while (flock(fd, operation) != 0) {
      if (errno != EINTR) return true;
    }
    break;
  }
  struct stat opened, named;
  return fstat(fd, &opened) == 0 && stat(path, &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

// Whether the file that `status` describes is a source read once, into a
// copy that is then parsed and chopped: a pipe or socket (a pipe from
// another program, /dev/stdin, a process substitution), or the null device,
// which reads as an empty source. Any other file but a regular one (a
// directory, a terminal, a device that need never end) is refused.
bool read_once(const struct stat& status) {
  if (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)) return true;
  struct stat null_device;
  return S_ISCHR(status.st_mode) && stat("/dev/null", &null_device) == 0 && S_ISCHR(null_device.st_mode) &&
         status.st_rdev == null_device.st_rdev;
}

// Opens `path` for reading, locked (see lock_source) until the stream is
// closed, and stamps it (see chop/source_stamp.h); null when it cannot be
// opened or is not a regular file, with `error` the reason (an errno
// value). A source is read twice through this one descriptor, once by the
// parse and once for the copy that is cut, which only a regular file
// allows: a pipe would give the copy nothing, a device need never end.
// Opened without blocking, so that a named pipe without a writer is refused
// rather than waited for.
FILE* open_source(const char* path, SourceStamp& stamp, int& error) {
  for (int attempt = 0; attempt < lock_attempts; ++attempt) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      error = errno;
      return nullptr;
    }
    struct stat status;
    if (fstat(fd, &status) != 0 || fcntl(fd, F_SETFL, 0) != 0 || !(S_ISREG(status.st_mode) || read_once(status))) {
      error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
      close(fd);
      return nullptr;
    }
    // A copy read once is this run's alone: no other run can chop it.
    const bool copied = !S_ISREG(status.st_mode);
    if (copied) {
      const int copy = read_into_unnamed_copy(fd);
      error = errno;
      close(fd);
      if (copy < 0) return nullptr;
      fd = copy;
    }
    if (!copied && !lock_source(fd, path)) {
      close(fd);
      continue;
    }
    FILE* stream = fstat(fd, &status) == 0 ? fdopen(fd, "r") : nullptr;
    if (stream == nullptr) {
      error = errno;
      close(fd);
    }
    stamp = source_stamp(status);
    return stream;
  }
  error = EAGAIN;
  return nullptr;
}

// Says why `source` cannot be opened, after the error itself: the reason
// from the system, and for a word that looks like an option, that it is none.
QString cannot_open_reasons(const char* source, int error) {
  const QString text = system_reason(error);
  if (source[0] != '-') return text;
  if (is_environment_option(source))
    return text + translate("Error", "Note: \"%1\" is taken as a file name; as an option it belongs in %2.\n",
                            "%1 is a command-line word, %2 an environment variable's name")
                      .arg(local_text(source), QString::fromLatin1(options_variable));
  return text + translate("Error", "Note: \"%1\" is taken as a file name, as it is no option.\n",
                          "%1 is a command-line word")
                    .arg(local_text(source));
}

// The source being chopped, open for as long as this lives.
class OpenSource {
 public:
  explicit OpenSource(FILE* stream) : stream_(stream) {}
  ~OpenSource() {
    if (stream_ != nullptr) std::fclose(stream_);
  }
  OpenSource(const OpenSource&) = delete;
  OpenSource& operator=(const OpenSource&) = delete;

 private:
  FILE* stream_;
};

// How the sources of a run fared so far.
struct RunTally {
  long long unit_files = 0;  // unit files written
  int failed = 0;            // sources not chopped
  int first_status = 0;      // the status of the first that failed
  int later_revision = 0;    // sources refused as Ada 95 that read as Ada 2022
};

// Opens, parses and chops `source`, read as `run_revision` unless it states
// its own revision; adds the unit files written to `tally`. Ends the
// process on every error, as the run does, or returns its status: 0, or 7
// when the source cannot be opened.
int chop_source(const char* source, AdaRevision run_revision, RunTally& tally) {
  current_source_name = source;
  SourceStamp stamp;
  int error = 0;
  FILE* stream = open_source(source, stamp, error);
  if (stream == nullptr) {
    print_message(stderr, translate("Error", "Error : can't open file \"%1\"\n", "%1 is a afile name")
                              .arg(local_text(source)) +
                              cannot_open_reasons(source, error));
    return 7;
  }
  // Closed after the unit files are written, or however the chop ends: then
  // another run may have the source.
  const OpenSource open_source(stream);
  const std::optional<AdaRevision> stated = stated_revision(stream, run_revision);
  const AdaRevision revision = stated.value_or(run_revision);
  analysis_begin(stream, revision);
  const ParseResult parse = parse_compilation();
  // The parse read the source to its end: what it read, the copy must hold.
  stamp.checksum = scanner_checksum();
  stamp.checksummed = true;
  report_library_operators(parse.operator_lines);
  if (parse.refusal.kind != RefusalKind::none) {
    analysis_abandon();
    bool reads_later = false;
    const QString message = refusal_message(parse.refusal, stream, revision, stated.has_value(), reads_later);
    if (reads_later) ++tally.later_revision;
    fail(7, message);
  }
  const ChopSource parsed = {source, fileno(stream), stamp, revision, parse.leading_pragmas_end,
                             parse.leading_pragmas_next};
  tally.unit_files += dry_run ? dry_chop(parsed, units_first()) : chop_file(parsed, units_first());
  units_free_all();
  return 0;
}

// chop_source, for --keep-going: an error that ends a source, reported, ends
// only that source; running out of memory still ends the run.
int chop_source_and_go_on(const char* source, AdaRevision run_revision, RunTally& tally) {
  try {
    const ExitTrap trap;
    return chop_source(source, run_revision, tally);
  } catch (const ProcessExit& ended) {
    analysis_abandon();
    units_free_all();
    if (ended.status == 9) end_process(9);
    return ended.status;
  }
}

// After a run that went on past failed sources: how many there were, and
// how many of them read as Ada 2022.
void report_failed_sources(const RunTally& tally, std::size_t sources) {
  print_message(stderr, translate("Error", "Error: %1 of %2 sources were not chopped.\n", "%1 and %2 are numbers")
                            .arg(tally.failed)
                            .arg(static_cast<long long>(sources)));
  if (tally.later_revision > 0)
    print_message(stderr,
                  translate("Error", "Note: %1 of them read as Ada 2022; set %2=2022 to chop them so.\n",
                            "%1 is a number, %2 an environment variable's name")
                      .arg(QString::number(tally.later_revision), QString::fromLatin1(revision_variable)));
}

}  // namespace

int run_sources(const std::vector<const char*>& sources, AdaRevision run_revision) {
  // Only a run that may replace files can replace a source before it is read.
  if (!no_overwrite) protected_sources_record(sources);
  studio_log_refuse_sources(sources);
  RunTally tally;
  for (std::size_t index = 0; index < sources.size(); ++index) {
    protected_sources_reach(index);
    const int status = keep_going ? chop_source_and_go_on(sources[index], run_revision, tally)
                                  : chop_source(sources[index], run_revision, tally);
    if (status == 0) continue;
    if (!keep_going) return status;
    if (tally.failed++ == 0) tally.first_status = status;
  }
  if (!list_only)
    print_message(stdout, translate("Message", "Chopped %1 files.\n", "%1 is a number").arg(tally.unit_files));
  if (tally.failed > 0) report_failed_sources(tally, sources.size());
  studio_log_close();
  return tally.first_status;
}
