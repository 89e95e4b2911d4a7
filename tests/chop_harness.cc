/*
 * Helpers that drive the chopper inside the test process. build_units forges a unit list from line
 * and column specs, run_chop runs one chop with standard output and error captured and a process
 * end turned into a status, and run_in_child runs a body in a forked process and returns its text.
 * ChopDirTest gives each test a scratch working directory and resets the run settings the chopper
 * reads, undoing both on teardown.
 */
#include "tests/chop_harness.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <stdexcept>

#include "chop/chopper.h"
#include "driver/exit_trap.h"
#include "driver/naming.h"
#include "driver/run_settings.h"
#include "tests/stream_capture.h"

namespace {

// The offset of the byte at `line` and `column` of `source`; lines past its
// end count as empty ones.
uint64_t offset_of(const std::string& source, uint32_t line, uint32_t column) {
  uint64_t start = 0;
  for (uint32_t at = 1; at < line; ++at) {
    const std::size_t newline = source.find('\n', start);
    start = newline == std::string::npos ? std::max<uint64_t>(start, source.size()) + 1 : newline + 1;
  }
  return start + column - 1;
}

}  // namespace

const Unit* build_units(const std::vector<UnitSpec>& specs, const std::string& source) {
  units_free_all();
  const UnitSpec* previous = nullptr;
  for (const UnitSpec& spec : specs) {
    Unit* unit = unit_add(spec.full_name, spec.kind, 0, nullptr);
    unit_set_end(unit, {static_cast<int32_t>(spec.end_line), static_cast<int32_t>(spec.end_column)});
    // A spec with a zero end line or column gets no text end here.
    if (spec.end_line != 0 && spec.end_column != 0) unit->text_end = offset_of(source, spec.end_line, spec.end_column) + 1;
    // The first unit gets no begin here; a later one starts on the previous unit's end line at
    // begin_column, or at the start of the following line when that column is 0.
    if (previous != nullptr)
      unit->text_begin = spec.begin_column != 0 ? offset_of(source, previous->end_line, spec.begin_column)
                                                : offset_of(source, previous->end_line + 1, 1);
    previous = &spec;
  }
  return units_first();
}

ChopOutcome run_chop(const char* source_word, const Unit* first_unit, const SourceStamp* parsed,
                     AdaRevision revision) {
  // A status of -1 means the chop ended without a process end; count stays 0 unless chop_file
  // returns.
  ChopOutcome outcome = {-1, 0, "", ""};
  // With O_NONBLOCK, opening a FIFO for reading does not wait for a writer.
  const int fd = open(source_word, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  EXPECT_GE(fd, 0) << "cannot open " << source_word;
  StreamCapture out(stdout);
  StreamCapture err(stderr);
  {
    // While the trap lives, an end of the process reaches the catch below as ProcessExit; its
    // scope closes before the captures are read.
    ExitTrap trap;
    try {
      // As the run loop stamps it before the parse; a missing source is the copy's to report.
      SourceStamp stamp = {};
      if (parsed != nullptr)
        stamp = *parsed;
      else
        source_stamp_at(source_word, stamp);
      outcome.count = chop_file({source_word, fd, stamp, revision}, first_unit);
    } catch (const ProcessExit& exit) {
      outcome.status = exit.status;
    }
  }
  close(fd);
  outcome.out = out.text();
  outcome.err = err.text();
  return outcome;
}

std::string run_in_child(const std::function<std::string()>& body) {
  int channel[2];
  if (pipe(channel) != 0) throw std::runtime_error("pipe");
  // Nothing buffered before the fork may be written twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  // The child sends its text through the pipe and leaves by _exit, so no atexit handler or stdio
  // buffer of the copied process runs.
  if (pid == 0) {
    close(channel[0]);
    std::string text;
    try {
      text = body();
    } catch (...) {
      text = "child: uncaught exception";
    }
    for (size_t done = 0; done < text.size();) {
      const ssize_t n = write(channel[1], text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(channel[1]);
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(channel[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(channel[0]);
  int wait_status = 0;
  waitpid(pid, &wait_status, 0);
  // A crash or a nonzero exit replaces whatever text arrived with a fixed marker.
  if (!WIFEXITED(wait_status) || WEXITSTATUS(wait_status) != 0) return "child: abnormal end";
  return text;
}

std::string describe(const ChopOutcome& outcome, const std::string& dir) {
  std::string text = "status " + std::to_string(outcome.status) + "\nout:" + outcome.out + "err:" + outcome.err + "files:";
  // A temporary copy's name is shown as <temporary>, so the description does not depend on the
  // name the copy was given.
  for (const std::string& name : list_dir(dir)) text += " " + (name.rfind("mirelchop-", 0) == 0 ? "<temporary>" : name);
  return text + "\n";
}

std::vector<std::string> temporary_copies(const std::string& dir) {
  std::vector<std::string> copies;
  for (const std::string& name : list_dir(dir))
    if (name.rfind("mirelchop-", 0) == 0) copies.push_back(name);
  return copies;
}

void ChopDirTest::SetUp() {
  char cwd[PATH_MAX];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  previous_dir_ = cwd;
  scratch_ = std::make_unique<ScratchDir>();
  // The chopper writes its files and temporary copy in the working directory, so each test runs in
  // its own.
  ASSERT_EQ(chdir(scratch_->path.c_str()), 0);
  naming_convention = gnat_file_name;
  list_only = false;
  no_overwrite = true;
  output_directory = nullptr;
  studio_log = nullptr;
  current_source_name = "source.ada";
  // Frees any list a previous test left, so build_units and the chop start from an empty one.
  units_free_all();
}

void ChopDirTest::TearDown() {
  units_free_all();
  studio_log = nullptr;
  output_directory = nullptr;
  // The old working directory is restored before the scratch directory is removed, so the removed
  // directory is not the current one.
  ASSERT_EQ(chdir(previous_dir_.c_str()), 0);
  scratch_.reset();
}
