/*
 * Runs the chopper in-process through run_sources on one or more sources read as Ada 2005, and
 * compares, byte for byte, every file it writes with the expected unit files, including names
 * folded from UTF-8 or Latin-1 identifiers. Each case writes its sources, passes their names in
 * order while ExitTrap turns a process exit into a ProcessExit and both standard streams are
 * captured, then collects every file in the directory that is not one of the sources. The
 * two-source rows check that the encoding seen in one source does not carry over to the names
 * taken from the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "driver/exit_trap.h"
#include "driver/run_loop.h"
#include "tests/chop_harness.h"
#include "tests/cli_harness.h"
#include "tests/stream_capture.h"

namespace {

// A run of sources read as Ada 2005, whose unit names hold letters beyond
// ASCII: the files each source's units go to, and their text. Each
// identifier of a name folds by its own bytes (see fold_name), whatever the
// comments and literals around it hold and whatever source came before.
struct FoldingRunCase {
  const char* name;  // row name
  // Order matters: the two-source rows differ only in which encoding the run meets first.
  std::vector<std::pair<std::string, std::string>> sources;  // file name and text, in run order
  // A map, so the comparison ignores the order in which the run wrote the files.
  std::map<std::string, std::string> unit_files;             // file name and text
};

void PrintTo(const FoldingRunCase& c, std::ostream* os) { *os << c.name; }

// In Utf8NameInSourceCutShortAtTheEnd the source ends inside a multibyte sequence in a comment,
// and the unit file must keep those trailing bytes unchanged.
const FoldingRunCase folding_run_cases[] = {
    {"Utf8Source",
     {{"s.ada", "package Gr\xC3\xB6\xC3\x9F" "e is end Gr\xC3\xB6\xC3\x9F" "e;\npackage \xC3\x96L is end \xC3\x96L;\n"}},
     {{"gr\xC3\xB6\xC3\x9F" "e.ads", "package Gr\xC3\xB6\xC3\x9F" "e is end Gr\xC3\xB6\xC3\x9F" "e;\n"},
      {"\xC3\xB6l.ads", "package \xC3\x96L is end \xC3\x96L;\n"}}},
    {"Utf8ChildAfterByteOrderMark",
     {{"s.ada", "\xEF\xBB\xBFpackage \xC3\x84.\xC3\x96 is end \xC3\x84.\xC3\x96;\n"}},
     {{"\xC3\xA4-\xC3\xB6.ads", "\xEF\xBB\xBFpackage \xC3\x84.\xC3\x96 is end \xC3\x84.\xC3\x96;\n"}}},
    {"Latin1Source",
     {{"s.ada", "package \xC4L is end \xC4L;\nprocedure A\xD7 is begin null; end A\xD7;\n"}},
     {{"\xE4l.ads", "package \xC4L is end \xC4L;\n"}, {"a\xD7.adb", "procedure A\xD7 is begin null; end A\xD7;\n"}}},
    {"Utf8NameInLatin1Source",
     {{"s.ada", "package \xC3\x96L is end \xC3\x96L; -- caf\xE9\n"}},
     {{"\xC3\xB6l.ads", "package \xC3\x96L is end \xC3\x96L; -- caf\xE9\n"}}},
    {"Utf8SourceThenLatin1Source",
     {{"a.ada", "package \xC3\x84 is end \xC3\x84;\n"}, {"b.ada", "package \xC3\x96L is end \xC3\x96L; -- \xE9\n"}},
     {{"\xC3\xA4.ads", "package \xC3\x84 is end \xC3\x84;\n"}, {"\xC3\xB6l.ads", "package \xC3\x96L is end \xC3\x96L; -- \xE9\n"}}},
    {"Latin1SourceThenUtf8Source",
     {{"a.ada", "package \xC3\x84 is end \xC3\x84; -- \xE9\n"}, {"b.ada", "package \xC3\x96L is end \xC3\x96L;\n"}},
     {{"\xC3\xA4.ads", "package \xC3\x84 is end \xC3\x84; -- \xE9\n"}, {"\xC3\xB6l.ads", "package \xC3\x96L is end \xC3\x96L;\n"}}},
    // Latin-1 bytes in literals and in another unit's name change nothing.
    {"Latin1LiteralsAndNameBesideUtf8Name",
     {{"s.ada", "package \xC3\x84pfel is C : Character := '\xE9'; S : String := \"caf\xE9\"; end \xC3\x84pfel;\n"
                "package \xC4L is end \xC4L;\n"}},
     {{"\xC3\xA4pfel.ads", "package \xC3\x84pfel is C : Character := '\xE9'; S : String := \"caf\xE9\"; end \xC3\x84pfel;\n"},
      {"\xE4l.ads", "package \xC4L is end \xC4L;\n"}}},
    // Neither do UTF-8 comments around a Latin-1 name.
    {"Latin1NameInUtf8Source",
     {{"s.ada", "-- \xC3\xA9t\xC3\xA9\npackage \xC4L is end \xC4L;\n"}},
     {{"\xE4l.ads", "-- \xC3\xA9t\xC3\xA9\npackage \xC4L is end \xC4L;\n"}}},
    {"Utf8NameInSourceCutShortAtTheEnd",
     {{"s.ada", "package \xC3\x96L is end \xC3\x96L;\n--\xE2\x82"}},
     {{"\xC3\xB6l.ads", "package \xC3\x96L is end \xC3\x96L;\n--\xE2\x82"}}},
    {"Utf8SubunitOfLatin1Parent",
     {{"s.ada", "separate (\xC4L) procedure \xC3\x96 is begin null; end \xC3\x96;\n"}},
     {{"\xE4l-\xC3\xB6.adb", "separate (\xC4L) procedure \xC3\x96 is begin null; end \xC3\x96;\n"}}},
};

// ChopDirTest supplies scratch_ and at(), which this test uses to place sources and read back the
// written files.
class FoldingRunTest : public ChopDirTest, public ::testing::WithParamInterface<FoldingRunCase> {};

TEST_P(FoldingRunTest, UnitFilesNamedByTheirIdentifiersEncoding) {
  const FoldingRunCase& c = GetParam();
  // These pointers refer to strings in the static case table, so they stay valid for the whole
  // run.
  std::vector<const char*> words;
  for (const auto& [file, text] : c.sources) {
    write_file(at(file), text);
    words.push_back(file.c_str());
  }
  // Starts at -1 so that a run which neither returns nor exits through the trap cannot pass as
  // status 0.
  int status = -1;
  {
    ExitTrap trap;
    StreamCapture out(stdout);
    StreamCapture err(stderr);
    try {
      status = run_sources(words, ADA_2005);
    } catch (const ProcessExit& exit) {
      // An exit the program requests arrives here as a ProcessExit, and its status is checked like
      // a returned one.
      status = exit.status;
    }
    // Folding any of these names must not produce a warning or an error.
    EXPECT_EQ(err.text(), "");
  }
  EXPECT_EQ(status, 0);
  std::map<std::string, std::string> written;
  for (const std::string& name : list_dir(scratch_->path)) {
    bool is_source = false;
    // A file counts as a source only if its name matches one exactly; anything else found is
    // treated as written by the run.
    for (const auto& source : c.sources) is_source = is_source || source.first == name;
    // An unreadable file is recorded as "(unreadable)", so it still fails the comparison under its
    // own name instead of vanishing from the map.
    if (!is_source) written[name] = read_file(at(name)).value_or("(unreadable)");
  }
  EXPECT_EQ(written, c.unit_files);
}

INSTANTIATE_TEST_SUITE_P(Rows, FoldingRunTest, ::testing::ValuesIn(folding_run_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
