// The chopper on hand-built unit lists: where the text is cut, names and
// placement, the overwrite rule, and what is left behind after an error.
#include "chop/chopper.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "driver/naming.h"
#include "driver/run_settings.h"
#include "tests/chop_harness.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;  // name, content, in writing order

// What chop_file prints on standard output for `source` and `names`, without -l.
std::string announcements(const std::string& source, const std::vector<std::string>& names) {
  // The From line comes first even when `names` is empty, so an empty list gives exactly the text
  // a chop with no units prints.
  std::string text = "From " + source + "\n";
  for (const std::string& name : names) text += "Writting " + name + "\n";
  return text;
}

// Keeps writing order, so the result lines up with the Writting lines; callers sort a copy of it
// before comparing it with a directory listing.
std::vector<std::string> names_of(const Files& files) {
  std::vector<std::string> names;
  for (const auto& file : files) names.push_back(file.first);
  return names;
}

// Each row works in its own directory so that files left by earlier rows never appear in
// list_dir("."). Because at() starts from the scratch root, row directories sit side by side and
// are not nested.
class ChopperTest : public ChopDirTest {
 protected:
  // Makes `name` below the scratch directory the working directory.
  void enter(const std::string& name) {
    // mkdir must succeed, so a name can be entered only once per test.
    ASSERT_EQ(mkdir(at(name).c_str(), 0777), 0);
    ASSERT_EQ(chdir(at(name).c_str()), 0);
  }
};

// One row of the cut table: the source text, its units as the parse would record them, and the
// expected files in writing order. Naming is GNAT unless the row gives another function.
struct CutCase {
  const char* what;
  std::string source;
  std::vector<UnitSpec> units;
  Files files;
  NamingFunction naming = gnat_file_name;
};

// A unit's file ends at the newline of its end line unless the next unit starts on that line. In
// the one-line row, A ends at column 19 and B begins at column 21, so a.ads takes columns 1 to 20,
// trailing space included. Text between units, including the operator functions, which are not
// units, goes to the following unit. Text after the last unit goes to the last unit.
TEST_F(ChopperTest, EachUnitFileRunsThroughTheNewlineOfItsEndLine) {
  const CutCase cases[] = {
      {"comments and blank lines between units",
       "-- Leading comment\n\npackage A is\nend A;\n\n-- About B\n\npackage body B is\nend B;\n-- Trailing\n",
       {{"A", SPEC, 4, 6}, {"B", BODY, 9, 6}},
       {{"a.ads", "-- Leading comment\n\npackage A is\nend A;\n"},
        {"b.adb", "\n-- About B\n\npackage body B is\nend B;\n-- Trailing\n"}}},
      {"last line without newline",
       "package A is\nend A;\nprocedure Main is begin null; end Main;",
       {{"A", SPEC, 2, 6}, {"Main", PROC, 3, 39}},
       {{"a.ads", "package A is\nend A;\n"}, {"main.adb", "procedure Main is begin null; end Main;"}}},
      {"two units on one line, then a third",
       "package A is end A; package B is end B;\n-- between\npackage C is end C;\n-- after\n",
       {{"A", SPEC, 1, 19}, {"B", SPEC, 1, 39, 21}, {"C", SPEC, 3, 19}},
       {{"a.ads", "package A is end A; "},
        {"b.ads", "package B is end B;\n"},
        {"c.ads", "-- between\npackage C is end C;\n-- after\n"}}},
      {"two units on the last unit line",
       "package A is end A; package B is end B;\n-- after\n\n",
       {{"A", SPEC, 1, 19}, {"B", SPEC, 1, 39, 21}},
       {{"a.ads", "package A is end A; "}, {"b.ads", "package B is end B;\n-- after\n\n"}}},
      {"operator functions skipped at library level",
       "package A is\nend A;\nfunction \"+\" (L, R : T) return T is\nbegin\n   return L;\nend \"+\";\n"
       "package B is\nend B;\nfunction \"-\" (L : T) return T is begin return L; end \"-\";\n",
       {{"A", SPEC, 2, 6}, {"B", SPEC, 8, 6}},
       {{"a.ads", "package A is\nend A;\n"},
        {"b.ads", "function \"+\" (L, R : T) return T is\nbegin\n   return L;\nend \"+\";\n"
                  "package B is\nend B;\nfunction \"-\" (L : T) return T is begin return L; end \"-\";\n"}}},
      {"carriage returns and other bytes pass through",
       "package A is\r\nend A;\r\n-- caf\xE9 \x01\r\npackage B is\r\nend B;\r\n",
       {{"A", SPEC, 2, 6}, {"B", SPEC, 5, 6}},
       {{"a.ads", "package A is\r\nend A;\r\n"}, {"b.ads", "-- caf\xE9 \x01\r\npackage B is\r\nend B;\r\n"}}},
      {"GNAT names",
       "package body Parent.Child is end;\npackage A.B is end;\nprocedure Main is begin null; end;\n",
       {{"Parent.Child", BODY, 1, 33}, {"A.B", SPEC, 2, 19}, {"Main", PROC, 3, 33}},
       {{"parent-child.adb", "package body Parent.Child is end;\n"},
        {"a~b.ads", "package A.B is end;\n"},
        {"main.adb", "procedure Main is begin null; end;\n"}}},
      {"VESK names",
       "package body Parent.Child is end;\npackage A.B is end;\nprocedure Main is begin null; end;\n",
       {{"Parent.Child", BODY, 1, 33}, {"A.B", SPEC, 2, 19}, {"Main", PROC, 3, 33}},
       {{"parent.child.2.ada", "package body Parent.Child is end;\n"},
        {"a.b.1.ada", "package A.B is end;\n"},
        {"main.2.ada", "procedure Main is begin null; end;\n"}},
       vesk_file_name},
  };
  // The row counter gives each case a fresh directory name.
  int row = 0;
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.what);
    enter("row" + std::to_string(row++));
    write_file("source.ada", c.source);
    // naming_convention is a run setting that stays set from row to row, so every row sets it
    // explicitly.
    naming_convention = c.naming;
    // build_units replaces the whole unit list, so nothing carries over from the previous row.
    const ChopOutcome outcome = run_chop("source.ada", build_units(c.units, c.source));
    // -1 means chop_file returned instead of ending the process; only then is `count` meaningful.
    EXPECT_EQ(outcome.status, -1);
    EXPECT_EQ(outcome.count, static_cast<int>(c.units.size()));
    EXPECT_EQ(outcome.out, announcements("source.ada", names_of(c.files)));
    EXPECT_EQ(outcome.err, "");
    // Beyond the unit files, only the source may remain: no temporary copy and no partial file.
    std::vector<std::string> expected_names = names_of(c.files);
    expected_names.push_back("source.ada");
    // Sorted to match the listing, while c.files keeps the order in which the chop writes.
    std::sort(expected_names.begin(), expected_names.end());
    EXPECT_EQ(list_dir("."), expected_names);
    for (const auto& [name, content] : c.files) EXPECT_EQ(read_file(name), content) << name;
    // The source itself must come out byte for byte unchanged.
    EXPECT_EQ(read_file("source.ada"), c.source);
  }
}

TEST_F(ChopperTest, SourcesAroundTheCopyBlockSize) {
  // Lines of exactly 100 bytes put unit ends on and around the block boundary.
  for (const size_t size : {size_t{10000}, size_t{25000}}) {
    SCOPED_TRACE(size);
    enter("size" + std::to_string(size));
    std::string source;
    // 99 copies of one letter, cycling a to z, then a newline make each line exactly 100 bytes.
    for (size_t line = 0; line < size / 100; ++line) source += std::string(99, 'a' + line % 26) + "\n";
    ASSERT_EQ(source.size(), size);
    write_file("source.ada", source);
    const uint32_t lines = static_cast<uint32_t>(size / 100);
    const ChopOutcome outcome =
        run_chop("source.ada",
                 build_units({{"A", SPEC, 100, 1}, {"B", SPEC, std::min(101u, lines), 1}, {"C", SPEC, lines - 1, 1}},
                             source));
    EXPECT_EQ(outcome.status, -1);
    EXPECT_EQ(outcome.count, 3);
    EXPECT_EQ(read_file("a.ads"), source.substr(0, 10000));
    // When size is 10000, B ends where A ended, so its text has length 0.
    EXPECT_EQ(read_file("b.ads"), source.substr(10000, size == 10000 ? 0 : 100));
    EXPECT_EQ(read_file("c.ads"), source.substr(std::min(size, size_t{10100})));
    // The temporary copy must be gone after a successful chop.
    EXPECT_EQ(temporary_copies("."), std::vector<std::string>{});
  }
}

TEST_F(ChopperTest, NoUnitMeansNoFileButTheCopyIsStillMadeAndRemoved) {
  // One source is empty; the other holds only a comment and an operator declaration. Neither gets
  // a unit, so the list passed is null.
  for (const std::string source : {"", "-- only a comment\n\nfunction \"+\" (L, R : T) return T;\n"}) {
    SCOPED_TRACE(source);
    enter(source.empty() ? "empty" : "comment");
    write_file("source.ada", source);
    const ChopOutcome outcome = run_chop("source.ada", nullptr);
    EXPECT_EQ(outcome.status, -1);
    EXPECT_EQ(outcome.count, 0);
    // Even with no unit, the From line is printed, and the listing shows that no copy stayed
    // behind.
    EXPECT_EQ(outcome.out, "From source.ada\n");
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(list_dir("."), std::vector<std::string>{"source.ada"});
  }
}

// -l prints the unit file paths instead of the From and Writting lines, yet the files are still
// written. The output directory is prefixed with exactly one slash, an empty directory text acts
// like none, and bytes that are not UTF-8 pass through unchanged. Each written path is also
// appended to the log as an "ADA path" line.
TEST_F(ChopperTest, ListingOutputDirectoryAndLog) {
  struct PlacementCase {
    const char* what;
    bool list_only;
    const char* directory;    // output directory setting, null for none
    const char* made;         // directory to create first, or null
    std::string expected_out;
    std::vector<std::string> paths;
  } cases[] = {
      {"-l alone", true, nullptr, nullptr, "a.ads\nb.adb\n", {"a.ads", "b.adb"}},
      {"directory", false, "out", "out", announcements("source.ada", {"out/a.ads", "out/b.adb"}),
       {"out/a.ads", "out/b.adb"}},
      {"directory with a trailing /", false, "out/", "out",
       announcements("source.ada", {"out/a.ads", "out/b.adb"}), {"out/a.ads", "out/b.adb"}},
      {"empty directory text", false, "", nullptr, announcements("source.ada", {"a.ads", "b.adb"}),
       {"a.ads", "b.adb"}},
      {"-l with a directory that is not UTF-8", true, "d\xE9p\xF4t", "d\xE9p\xF4t",
       "d\xE9p\xF4t/a.ads\nd\xE9p\xF4t/b.adb\n", {"d\xE9p\xF4t/a.ads", "d\xE9p\xF4t/b.adb"}},
  };
  const std::string source = "package A is\nend A;\npackage body B is\nend B;\n";
  int row = 0;
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.what);
    enter("row" + std::to_string(row++));
    write_file("source.ada", source);
    // The output directory is created before the chop; rows without `made` write into the working
    // directory.
    if (c.made != nullptr) ASSERT_EQ(mkdir(c.made, 0777), 0);
    list_only = c.list_only;
    output_directory = c.directory;
    // The log starts with a line of its own, so the check shows the chop appends after existing
    // content rather than writing from the start.
    FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    std::fputs("earlier line\n", log);
    studio_log = log;
    const ChopOutcome outcome = run_chop("source.ada", build_units({{"A", SPEC, 2, 6}, {"B", BODY, 4, 6}}, source));
    // Cleared before the file is closed, so the setting never holds a closed stream.
    studio_log = nullptr;
    EXPECT_EQ(outcome.status, -1);
    EXPECT_EQ(outcome.count, 2);
    EXPECT_EQ(outcome.out, c.expected_out);
    EXPECT_EQ(read_file(c.paths[0]), "package A is\nend A;\n");
    EXPECT_EQ(read_file(c.paths[1]), "package body B is\nend B;\n");
    std::string logged;
    // Rewound to read back everything in the log, the earlier line included.
    std::rewind(log);
    for (int ch; (ch = std::fgetc(log)) != EOF;) logged += static_cast<char>(ch);
    std::fclose(log);
    EXPECT_EQ(logged, "earlier line\nADA " + c.paths[0] + "\nADA " + c.paths[1] + "\n");
    EXPECT_EQ(temporary_copies("."), std::vector<std::string>{});
  }
}

// Without -w, any existing name at a.ads (a file, a dangling link or a directory) stops the run
// with status 5. With -w, a file or link is replaced, but a pipe or a directory cannot be opened
// for writing and gives status 7. A name written twice in one run fails the second time without
// -w; with -w it gives a warning, and the later unit wins.
TEST_F(ChopperTest, OverwriteRule) {
  struct OverwriteCase {
    const char* what;
    bool overwrite;                      // -w
    const char* in_the_way;              // what is at a.ads first: "file", "link", "pipe", "directory" or ""
    std::vector<UnitSpec> units;
    int status;
    std::string out;
    std::string err;
    std::optional<std::string> a_ads;    // content of a.ads afterwards, when it is a file
  };
  // `twice` lists both units named A. `once` lists only the second one, which as the sole unit
  // takes the whole source; that is why a.ads equals `source` in the -w rows.
  const std::string source = "package A is end A;\n-- second\npackage A is end A;\n";
  const std::vector<UnitSpec> twice = {{"A", SPEC, 1, 19}, {"A", SPEC, 3, 19}};
  const std::vector<UnitSpec> once = {{"A", SPEC, 3, 19}};
  // The same error text serves every case where a name already exists without -w.
  const std::string exists = "Error:\"a.ads\" already exist, use -w to overwrite.\n";
  const OverwriteCase cases[] = {
      // The file in the way is the one this chop has just written.
      {"same file name twice without -w", false, "", twice, 5, announcements("source.ada", {"a.ads"}),
       exists + "Note: \"a.ads\" was written by an earlier unit of this run: the source holds two units of that "
                "name.\n",
       "package A is end A;\n"},
      {"existing file and the same file name twice without -w", false, "file", twice, 5, "From source.ada\n", exists,
       "old text\n"},
      {"same file name twice with -w", true, "", twice, -1, announcements("source.ada", {"a.ads", "a.ads"}),
       "Warning: the unit file \"a.ads\" is written twice, the later unit replaces the earlier one.\n",
       "-- second\npackage A is end A;\n"},
      {"existing file without -w", false, "file", once, 5, "From source.ada\n", exists, "old text\n"},
      {"existing file with -w", true, "file", once, -1, announcements("source.ada", {"a.ads"}), "", source},
      {"dangling link without -w", false, "link", once, 5, "From source.ada\n", exists, std::nullopt},
      // The link itself is replaced; nothing is written where it points.
      {"dangling link with -w", true, "link", once, -1, announcements("source.ada", {"a.ads"}), "", source},
      {"named pipe with -w", true, "pipe", once, 7, "From source.ada\n",
       "Error : Can't open \"a.ads\" for writting, cannot continue.\n", std::nullopt},
      {"directory without -w", false, "directory", once, 5, "From source.ada\n", exists, std::nullopt},
      {"directory with -w", true, "directory", once, 7, "From source.ada\n",
       "Error : Can't open \"a.ads\" for writting, cannot continue.\n", std::nullopt},
  };
  int row = 0;
  for (const OverwriteCase& c : cases) {
    SCOPED_TRACE(c.what);
    enter("row" + std::to_string(row++));
    write_file("source.ada", source);
    // Copied into a std::string so it can be compared with literals; the setup below makes at most
    // one kind of entry at a.ads.
    const std::string in_the_way = c.in_the_way;
    if (in_the_way == "file") write_file("a.ads", "old text\n");
    if (in_the_way == "link") ASSERT_EQ(symlink("missing.ads", "a.ads"), 0);
    if (in_the_way == "directory") ASSERT_EQ(mkdir("a.ads", 0777), 0);
    if (in_the_way == "pipe") ASSERT_EQ(mkfifo("a.ads", 0666), 0);
    // no_overwrite is the inverse of -w.
    no_overwrite = !c.overwrite;
    const ChopOutcome outcome = run_chop("source.ada", build_units(c.units, source));
    EXPECT_EQ(outcome.status, c.status);
    if (c.status == -1) EXPECT_EQ(outcome.count, static_cast<int>(c.units.size()));
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
    // When a_ads is nullopt, the content is not checked, because a.ads is then a link, pipe or
    // directory, not a file.
    if (c.a_ads) EXPECT_EQ(read_file("a.ads"), c.a_ads);
    // lstat examines the name itself without following a link. A pipe must still be a pipe, and a
    // link stays a link only without -w. missing.ads must never appear, which shows that nothing
    // was written through the link.
    if (in_the_way == "link" || in_the_way == "pipe") {
      struct stat status;
      EXPECT_EQ(lstat("a.ads", &status), 0);
      if (in_the_way == "pipe")
        EXPECT_TRUE(S_ISFIFO(status.st_mode));
      else
        EXPECT_EQ(S_ISLNK(status.st_mode), !c.overwrite);
      EXPECT_FALSE(read_file("missing.ads")) << "the link was written through";
    }
    // Whatever the outcome, the source stays unchanged and no temporary copy is left.
    EXPECT_EQ(read_file("source.ada"), source);
    EXPECT_EQ(temporary_copies("."), std::vector<std::string>{});
  }
}

// A unit file that -w replaces by a new file keeps the permissions, the
// extended attributes, and where this process can give them the owner and
// group, of the old one; and nothing is left beside it.
TEST_F(ChopperTest, ReplacedUnitFileKeepsItsModeOwnerAndAttributes) {
  // The new a.ads must get the old file's 0640 mode and, when set, its extended attribute. The
  // owner and group can only be checked as root, since only root can change them.
  const std::string source = "package A is end A;\n";
  write_file("source.ada", source);
  write_file("a.ads", "old text\n");
  ASSERT_EQ(chmod("a.ads", 0640), 0);
  const bool root = geteuid() == 0;
  // Only root may give a file to another owner and group, so other runs skip this part.
  if (root) ASSERT_EQ(chown("a.ads", 65534, 65534), 0);
  static constexpr char attribute[] = "user.mirelchop.note";
  // Some file systems refuse user attributes; the attribute check below then does not run.
  const bool attributed = setxattr("a.ads", attribute, "kept", 4, 0) == 0;
  struct stat before;
  // The old inode number is kept to show that the name now refers to a different file.
  ASSERT_EQ(stat("a.ads", &before), 0);
  no_overwrite = false;
  const ChopOutcome outcome = run_chop("source.ada", build_units({{"A", SPEC, 1, 19}}, source));
  EXPECT_EQ(outcome.status, -1) << outcome.err;
  EXPECT_EQ(read_file("a.ads"), source);
  struct stat status;
  ASSERT_EQ(stat("a.ads", &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
  }
  // A new file took the name: the old one was never written.
  EXPECT_NE(status.st_ino, before.st_ino);
  if (attributed) {
    char value[16] = {};
    EXPECT_EQ(getxattr("a.ads", attribute, value, sizeof value), 4);
    EXPECT_STREQ(value, "kept");
  }
  // No temporary copy or file written aside remains next to the replaced file.
  EXPECT_EQ(list_dir("."), (std::vector<std::string>{"a.ads", "source.ada"}));
}

TEST_F(ChopperTest, UnitFileThatIsTheSourceItself) {
  // The source is b.ads, the second unit's file; the third unit is cut from
  // the copy after the source has been replaced.
  const std::string source = "package A is end A;\npackage B is end B;\npackage C is end C;\n";
  // Without -w, a.ads is written and then b.ads, which is the source, counts as existing: the run
  // stops with status 5 and the source stays whole. With -w, b.ads becomes B's text alone, and C
  // is still cut correctly from the copy.
  for (const bool overwrite : {false, true}) {
    SCOPED_TRACE(overwrite ? "-w" : "no -w");
    enter(overwrite ? "w" : "no-w");
    write_file("b.ads", source);
    no_overwrite = !overwrite;
    const ChopOutcome outcome =
        run_chop("b.ads", build_units({{"A", SPEC, 1, 19}, {"B", SPEC, 2, 19}, {"C", SPEC, 3, 19}}, source));
    if (overwrite) {
      EXPECT_EQ(outcome.status, -1);
      EXPECT_EQ(outcome.count, 3);
      EXPECT_EQ(outcome.err, "");
      EXPECT_EQ(read_file("b.ads"), "package B is end B;\n");
      EXPECT_EQ(read_file("c.ads"), "package C is end C;\n");
      EXPECT_EQ(list_dir("."), (std::vector<std::string>{"a.ads", "b.ads", "c.ads"}));
    } else {
      EXPECT_EQ(outcome.status, 5);
      EXPECT_EQ(outcome.out, announcements("b.ads", {"a.ads"}));
      EXPECT_EQ(outcome.err, "Error:\"b.ads\" already exist, use -w to overwrite.\n");
      EXPECT_EQ(read_file("b.ads"), source);
      EXPECT_EQ(list_dir("."), (std::vector<std::string>{"a.ads", "b.ads"}));
    }
    // a.ads is written before b.ads is reached, so it exists and is complete in both modes.
    EXPECT_EQ(read_file("a.ads"), "package A is end A;\n");
  }
}

// Two units named like the source: the first replaces the source, the
// second replaces the first. The first one's text then exists only in the
// temporary copy, which is kept and named.
TEST_F(ChopperTest, SourceReplacedTwiceKeepsItsCopy) {
  const std::string source = "procedure P is begin null; end P;\n-- second\nprocedure P is begin P; end P;\n";
  write_file("p.adb", source);
  no_overwrite = false;
  const ChopOutcome outcome = run_chop("p.adb", build_units({{"P", PROC, 1, 33}, {"P", PROC, 3, 30}}, source));
  EXPECT_EQ(outcome.status, -1);
  EXPECT_EQ(outcome.count, 2);
  EXPECT_EQ(outcome.out, announcements("p.adb", {"p.adb", "p.adb"}));
  const std::vector<std::string> copies = temporary_copies(".");
  // Exactly one copy remains; its name is only known from the listing, so the expected message is
  // built from it.
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(outcome.err,
            "Warning: the unit file \"p.adb\" is written twice, the later unit replaces the earlier one.\n"
            "Error: the original text of \"p.adb\" is kept in \"" + copies[0] + "\".\n");
  // The kept copy holds the whole original source, not only the first unit's text.
  EXPECT_EQ(read_file(copies[0]), source);
  EXPECT_EQ(read_file("p.adb"), "-- second\nprocedure P is begin P; end P;\n");
}

TEST_F(ChopperTest, UnitWithoutEndPositionEndsTheRunAndLeavesNoPartialFile) {
  for (const UnitSpec broken : {UnitSpec{"B", SPEC, 0, 0}, UnitSpec{"B", SPEC, 4, 0}}) {
    SCOPED_TRACE(broken.end_line);
    enter("line" + std::to_string(broken.end_line));
    write_file("source.ada", "package A is\nend A;\npackage B is\nend B;\n");
    const ChopOutcome outcome = run_chop("source.ada", build_units({{"A", SPEC, 2, 6}, broken}, "package A is\nend A;\npackage B is\nend B;\n"));
    EXPECT_EQ(outcome.status, 9);
    EXPECT_EQ(outcome.out, announcements("source.ada", {"a.ads", "b.ads"}));
    EXPECT_EQ(outcome.err, "Internal Error : unit B have no end position.\n");
    EXPECT_EQ(read_file("a.ads"), "package A is\nend A;\n");
    EXPECT_EQ(list_dir("."), (std::vector<std::string>{"a.ads", "source.ada"}));
  }
}

// Mounts on `dir`, in a private mount namespace, a tmpfs with room for the
// data of `pages` files of a page or less each; the reason why not, or ""
// when done. A file that does not fit is created and then fails to write.
std::string mount_pages(const char* dir, int pages) {
  // unshare changes the mount namespace of the calling process, so this must run inside
  // run_in_child. Making / recursively private keeps the tmpfs from propagating back to the host.
  // Each failure returns a reason so the test can skip where privileges are missing.
  if (unshare(CLONE_NEWNS) != 0) return "cannot make a mount namespace";
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "cannot make mounts private";
  // Four kilobytes per page, so mount_pages(dir, 2) gives "size=8k".
  const std::string size = "size=" + std::to_string(4 * pages) + "k";
  if (mount("tmpfs", dir, "tmpfs", 0, size.c_str()) != 0) return "cannot mount a small tmpfs";
  return "";
}

TEST_F(ChopperTest, WriteErrorOnAUnitFileRemovesItAndTheCopy) {
  struct FullCase {
    const char* what;
    std::vector<UnitSpec> units;
    int fitting;                    // unit files that fit in the output directory
    const char* failing;            // the unit file that does not
    std::vector<std::string> announced;
    std::vector<std::string> left;  // the output directory afterwards
  } cases[] = {
      {"first unit", {{"A", SPEC, 2, 6}, {"B", SPEC, 4, 6}}, 0, "out/a.ads", {"out/a.ads"}, {"filler"}},
      {"middle unit", {{"A", SPEC, 2, 6}, {"B", SPEC, 4, 6}, {"C", SPEC, 5, 1}}, 1, "out/b.ads",
       {"out/a.ads", "out/b.ads"}, {"a.ads", "filler"}},
      {"last unit", {{"A", SPEC, 2, 6}, {"B", SPEC, 4, 6}}, 1, "out/b.ads", {"out/a.ads", "out/b.ads"},
       {"a.ads", "filler"}},
  };
  int row = 0;
  for (const FullCase& c : cases) {
    SCOPED_TRACE(c.what);
    enter("row" + std::to_string(row++));
    write_file("source.ada", "package A is\nend A;\npackage B is\nend B;\nX;\n-- after\n");
    ASSERT_EQ(mkdir("out", 0777), 0);
    // The mount, the settings and the chop all live in the child, so the test process keeps its
    // mounts and settings.
    const std::string report = run_in_child([&]() -> std::string {
      // The filler takes the page that no unit file may have.
      const std::string refused = mount_pages("out", c.fitting + 1);
      if (!refused.empty()) return "skip: " + refused;
      write_file("out/filler", "x");
      no_overwrite = false;
      output_directory = "out";
      const ChopOutcome outcome = run_chop("source.ada", build_units(c.units, "package A is\nend A;\npackage B is\nend B;\nX;\n-- after\n"));
      // The listing of "out" follows describe()'s text of the working directory, so one string
      // comparison covers both.
      std::string text = describe(outcome, ".") + "out:";
      for (const std::string& name : list_dir("out")) text += " " + name;
      // A unit file written before the failure must stay intact; this is checked only when one
      // should exist.
      if (c.fitting > 0 && read_file("out/a.ads") != "package A is\nend A;\n") text += " (a.ads damaged)";
      return text;
    });
    // rfind from position 0 tests for the "skip: " prefix, which the child returns when it could
    // not mount.
    if (report.rfind("skip: ", 0) == 0) GTEST_SKIP() << report.substr(6);
    std::string expected = "status 7\nout:" + announcements("source.ada", c.announced) +
                           "err:Error : can't write \"" + c.failing + "\", cannot continue.\nfiles: out source.ada\nout:";
    for (const std::string& name : c.left) expected += " " + name;
    EXPECT_EQ(report, expected);
  }
}

// Each row must end with only a.ads, holding the original source, in the working directory. In the
// full-disk row the two pages hold only the source and the copy, so a.ads's new text cannot be
// written.
TEST_F(ChopperTest, ErrorBeforeTheSourceIsReplacedLeavesItWhole) {
  // With -w the source a.ads is the first unit's file: its text is written
  // aside and takes the source's place only once every unit file is
  // complete. An error before leaves the source as it was, and neither the
  // text aside nor the temporary copy behind.
  const std::string source = "package A is\nend A;\npackage B is\nend B;\n";
  struct WholeCase {
    const char* what;
    std::vector<UnitSpec> units;
    bool full_disk;  // the working directory has room for the source and the copy only
    std::string described;
  } cases[] = {
      {"no room for the unit files", {{"A", SPEC, 2, 6}, {"B", SPEC, 4, 6}}, true,
       "status 7\nout:From a.ads\nWritting a.ads\nerr:Error : can't write \"a.ads\", cannot continue.\nfiles: a.ads\n"},
      {"the replacing unit has no end", {{"A", SPEC, 0, 0}}, false,
       "status 9\nout:From a.ads\nWritting a.ads\nerr:Internal Error : unit A have no end position.\nfiles: a.ads\n"},
      // The unit file being written when the chop fails goes too.
      {"the next unit has no end", {{"A", SPEC, 2, 6}, {"B", SPEC, 0, 0}}, false,
       "status 9\nout:From a.ads\nWritting a.ads\nWritting b.ads\nerr:Internal Error : unit B have no end "
       "position.\nfiles: a.ads\n"},
  };
  int row = 0;
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(c.what);
    enter("row" + std::to_string(row++));
    ASSERT_EQ(mkdir("work", 0777), 0);
    const std::string report = run_in_child([&]() -> std::string {
      // Only the full-disk row mounts; the other rows run on the scratch file system, still in a
      // child.
      if (c.full_disk) {
        const std::string refused = mount_pages("work", 2);
        if (!refused.empty()) return "skip: " + refused;
      }
      // chdir comes after the mount, so the working directory is on the new tmpfs and not on the
      // directory beneath it.
      if (chdir("work") != 0) return "chdir failed";
      write_file("a.ads", source);
      no_overwrite = false;
      const ChopOutcome outcome = run_chop("a.ads", build_units(c.units, source));
      // "(missing)" makes a removed source show up in the report rather than fail an optional
      // access.
      return describe(outcome, ".") + "a.ads:" + read_file("a.ads").value_or("(missing)");
    });
    if (report.rfind("skip: ", 0) == 0) GTEST_SKIP() << report.substr(6);
    EXPECT_EQ(report, c.described + "a.ads:" + source);
  }
}

// Mounts a read-only tmpfs on "ro" and a 16 KiB one on "small" in a private
// mount namespace; the reason why not, or "" when done.
std::string mount_test_file_systems() {
  // The mount points are relative, so this must be called with the row directory as the working
  // directory.
  if (unshare(CLONE_NEWNS) != 0) return "cannot make a mount namespace";
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "cannot make mounts private";
  if (mount("tmpfs", "ro", "tmpfs", MS_RDONLY, "size=64k") != 0) return "cannot mount a read-only tmpfs";
  if (mount("tmpfs", "small", "tmpfs", 0, "size=16k") != 0) return "cannot mount a small tmpfs";
  return "";
}

TEST_F(ChopperTest, DirectoriesWhereNothingFitsOrNothingCanBeCreated) {
  std::string big_unit = "package B is\n";
  // 2000 constant lines make B's text far larger than the 16 KiB tmpfs, while A's two lines fit.
  for (int i = 0; i < 2000; ++i) big_unit += "   X" + std::to_string(i) + " : constant := " + std::to_string(i) + ";\n";
  big_unit += "end B;\n";
  const std::string source = "package A is\nend A;\n" + big_unit;
  const uint32_t b_end = 2 + 2002;
  struct MountCase {
    const char* what;
    const char* workdir;    // working directory during the chop, below the scratch directory
    const char* word;       // source word
    const char* directory;  // output directory
    std::string expected;   // describe() of the working directory
    const char* listed;     // another directory to list, or null
    // With a read-only output directory, the unit file cannot be opened, and no Writting line
    // appears. With a read-only working directory, the temporary copy cannot be created there, so
    // the copy lives in the working directory. With the small directory, a.ads fits, b.ads runs
    // out of space and is removed.
    std::string listing;    // its names
  } cases[] = {
      {"read-only output directory", ".", "source.ada", "ro",
       "status 7\nout:From source.ada\nerr:Error : Can't open \"ro/a.ads\" for writting, cannot continue.\n"
       "files: ro small source.ada\n",
       nullptr, ""},
      {"read-only working directory", "ro", "../source.ada", nullptr,
       "status 7\nout:From ../source.ada\nerr:Error: can't open temporary file \"mirelchop-XXXXXX\"\nfiles:\n",
       nullptr, ""},
      {"output directory that fills up", ".", "source.ada", "small",
       "status 7\nout:From source.ada\nWritting small/a.ads\nWritting small/b.ads\n"
       "err:Error : can't write \"small/b.ads\", cannot continue.\nfiles: ro small source.ada\n",
       "small", " a.ads"},
  };
  int row = 0;
  for (const MountCase& c : cases) {
    SCOPED_TRACE(c.what);
    enter("row" + std::to_string(row++));
    write_file("source.ada", source);
    ASSERT_EQ(mkdir("ro", 0777), 0);
    ASSERT_EQ(mkdir("small", 0777), 0);
    const std::string report = run_in_child([&]() -> std::string {
      const std::string refused = mount_test_file_systems();
      if (!refused.empty()) return "skip: " + refused;
      // Changing into "ro" after mounting puts the working directory on the read-only tmpfs.
      if (chdir(c.workdir) != 0) return "chdir failed";
      no_overwrite = false;
      output_directory = c.directory;
      const ChopOutcome outcome = run_chop(c.word, build_units({{"A", SPEC, 2, 6}, {"B", SPEC, b_end, 6}}, source));
      std::string text = describe(outcome, ".");
      if (c.listed != nullptr) {
        text += "listed:";
        for (const std::string& name : list_dir(c.listed)) text += " " + name;
        // a.ads must survive intact even though b.ads failed after it.
        if (read_file(std::string(c.listed) + "/a.ads") != "package A is\nend A;\n") text += " (a.ads damaged)";
      }
      return text;
    });
    if (report.rfind("skip: ", 0) == 0) GTEST_SKIP() << report.substr(6);
    EXPECT_EQ(report, c.expected + (c.listed ? "listed:" + c.listing : ""));
  }
}

// The texts the chop must cut for `units` from `source`: each from where
// the previous one ended through the unit's final semicolon, then through
// the newline that ends that line unless the next unit's text begins
// before it; the last unit takes the rest.
std::vector<std::string> cut_texts(const std::string& source, const std::vector<std::pair<uint64_t, uint64_t>>& units) {
  // Example: for "A;B;\nC;\n" and spans (0,2), (2,4), (5,7), the first text ends at 2, since B
  // begins before the newline. The second text runs through the newline at 4, giving "B;\n". The
  // last text takes the rest, "C;\n".
  std::vector<std::string> texts;
  std::size_t start = 0;
  for (std::size_t u = 0; u < units.size(); ++u) {
    // Never before `start`, so a span that ends before the previous cut yields an empty text
    // rather than a negative length.
    std::size_t end = std::max<std::size_t>(start, units[u].second);
    if (u + 1 == units.size()) {
      end = source.size();
    } else {
      const std::size_t newline = source.find('\n', end);
      const std::size_t line_end = newline == std::string::npos ? source.size() : newline + 1;
      // The cut stops at the line's end or at the next unit's begin, whichever comes first, but
      // never before the unit's own end.
      end = std::max<std::size_t>(end, std::min<std::size_t>(line_end, units[u + 1].first));
    }
    texts.push_back(source.substr(start, end - start));
    start = end;
  }
  return texts;
}

TEST_F(ChopperTest, GeneratedSourcesComeBackWholeFromTheirUnitFiles) {
  // A fixed seed makes every round reproducible.
  std::mt19937 random(20131206);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    enter("round" + std::to_string(round));
    // Mostly short lines; a few rounds get very long lines, so that lines and
    // unit texts straddle the reader's blocks.
    const bool long_lines = round % 8 == 7;
    const int line_count = std::uniform_int_distribution<int>(1, long_lines ? 12 : 400)(random);
    std::string source;
    for (int i = 0; i < line_count; ++i) {
      const int length = long_lines ? std::uniform_int_distribution<int>(0, 120000)(random)
                                    : std::uniform_int_distribution<int>(0, 90)(random);
      for (int k = 0; k < length; ++k) {
        const char byte = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        // Any byte may appear except a newline, which becomes a space, so only the loop decides
        // where lines end.
        source += byte == '\n' ? ' ' : byte;
      }
      // The last line ends with a newline in about half the rounds.
      if (i + 1 < line_count || random() % 2 == 0) source += '\n';
    }
    // Each unit's text begins after the previous one's final semicolon, as
    // the parse records them; a third of them on its line.
    std::vector<std::pair<uint64_t, uint64_t>> spans;  // text_begin, text_end
    const int unit_count = std::uniform_int_distribution<int>(1, 12)(random);
    uint64_t previous_end = 0;
    for (int u = 0; u < unit_count; ++u) {
      uint64_t begin = 0;
      if (u > 0) {
        const std::size_t newline = source.find('\n', previous_end);
        const uint64_t line_end = newline == std::string::npos ? source.size() : newline + 1;
        // About one begin in three falls between the previous end and its line's end, the case
        // where two units share a line.
        begin = random() % 3 == 0 ? std::uniform_int_distribution<uint64_t>(previous_end, line_end)(random)
                                  : std::uniform_int_distribution<uint64_t>(previous_end, source.size())(random);
      }
      // Each span is at least one byte long, unless `begin` already sits at the end of the source.
      const uint64_t end = std::uniform_int_distribution<uint64_t>(std::min<uint64_t>(begin + 1, source.size()),
                                                                   source.size())(random);
      spans.push_back({begin, end});
      previous_end = end;
    }
    std::vector<std::string> names;
    for (int u = 0; u < unit_count; ++u) names.push_back("U" + std::to_string(u));
    // The units are built directly by offsets, so the list left by the previous round is freed
    // first.
    units_free_all();
    for (int u = 0; u < unit_count; ++u) {
      Unit* unit = unit_add(names[u].c_str(), SPEC, 0, nullptr);
      // The end position only has to be present, because a unit without one ends the run with
      // status 9. The cut itself follows text_begin and text_end, as cut_texts models it.
      unit_set_end(unit, {1, 1});
      unit->text_begin = spans[u].first;
      unit->text_end = spans[u].second;
    }
    write_file("source.ada", source);

    const ChopOutcome outcome = run_chop("source.ada", units_first());
    ASSERT_EQ(outcome.status, -1) << outcome.err;
    EXPECT_EQ(outcome.count, unit_count);

    const std::vector<std::string> expected = cut_texts(source, spans);
    std::string joined;
    for (int u = 0; u < unit_count; ++u) {
      // GNAT naming turns "U<n>" as a spec into "u<n>.ads".
      const auto content = read_file("u" + std::to_string(u) + ".ads");
      ASSERT_TRUE(content);
      EXPECT_EQ(*content, expected[u]) << "unit " << u;
      joined += *content;
    }
    // The unit files, read in order, must rebuild the source with no gap and no overlap.
    EXPECT_EQ(joined, source);
    EXPECT_EQ(temporary_copies("."), std::vector<std::string>{});
    // Returns to the scratch root so the working directory is not left inside a round directory
    // between rounds.
    ASSERT_EQ(chdir(scratch_->path.c_str()), 0);
  }
}

}  // namespace
