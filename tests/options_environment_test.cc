// Whole runs with the words of MIRELCHOP_OPTIONS: each word against a small
// fixture, the words refused, and what the run prints in which order.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/cli_harness.h"

namespace {

// The sources of every row, written into its scratch directory.
const std::pair<const char*, const char*> sources[] = {
    {"spec.ada", "package P is end P;\n"},
    {"proc.ada", "procedure Q is begin null; end Q;\n"},
    {"broken.ada", "package R is\nend;;\n"},
    {"aspect.ada", "package A with Pure is end A;\n"},
    {"two.ada", "package A2 is\nend A2;\n\nprocedure B2 is\nbegin\n  null;\nend B2;\n"},
    {"config.ada", "-- config\npragma Ada_2012;\npackage C is end C;\n"},
    {"pragmas.ada", "pragma Restrictions (No_Tasking);\n"},
    {"configured.ada", "pragma Ada_2012; -- all\npackage A3 is end A3;\npackage B3 is end B3;\n"},
};

using Files = std::vector<std::pair<std::string, std::optional<std::string>>>;

// One run: its words, MIRELCHOP_OPTIONS, what it must print and end with,
// and files that must then hold a text (nullopt: must not exist).
struct OptionsRow {
  const char* name;
  std::vector<std::string> args;
  const char* options;
  std::string out;
  std::string err;
  int status;
  Files files = {};
};

void PrintTo(const OptionsRow& row, std::ostream* os) { *os << row.name; }

std::string unknown_word(const std::string& word) {
  return "Error : unknown word \"" + word + "\" in MIRELCHOP_OPTIONS\n";
}

const std::string p_ads = "package P is end P;\n";
const std::string q_adb = "procedure Q is begin null; end Q;\n";
const std::string two_sources_out = "From spec.ada\nWritting p.ads\nFrom proc.ada\nWritting q.adb\nChopped 2 files.\n";
const std::string exists_p = "Error:\"p.ads\" already exist, use -w to overwrite.\n";

const OptionsRow options_rows[] = {
    {"UnknownWordStopsTheRun", {"spec.ada"}, "-q -x", "", unknown_word("-x"), 7, {{"p.ads", std::nullopt}}},
    {"KrunchToNoLength", {"spec.ada"}, "-k0", "", unknown_word("-k0"), 7, {{"p.ads", std::nullopt}}},
    {"KrunchToNoNumber", {"spec.ada"}, "-k8x", "", unknown_word("-k8x"), 7},
    {"CommandLineOptionIsNoWordOfIt", {"spec.ada"}, "-w", "", unknown_word("-w"), 7},
    {"BlanksAreNoWords", {"spec.ada", "proc.ada"}, " \t ", two_sources_out, "", 0, {{"p.ads", p_ads}}},
    {"QuietDropsFromAndWritting", {"spec.ada", "proc.ada"}, "-q", "Chopped 2 files.\n", "", 0,
     {{"p.ads", p_ads}, {"q.adb", q_adb}}},
    {"QuietKeepsTheListing", {"-l", "spec.ada"}, "-q", "p.ads\n", "", 0, {{"p.ads", p_ads}}},
    // As gnatchop -r writes them: the source line each file's text starts on.
    {"SourceReferences", {"two.ada"}, "-r", "From two.ada\nWritting a2.ads\nWritting b2.adb\nChopped 2 files.\n", "", 0,
     {{"a2.ads", "pragma Source_Reference (000001, \"two.ada\");\npackage A2 is\nend A2;\n"},
      {"b2.adb", "pragma Source_Reference (000003, \"two.ada\");\n\nprocedure B2 is\nbegin\n  null;\nend B2;\n"}}},
    // The configuration pragmas of a source open each of its unit files; a
    // source of them alone is appended to gnat.adc.
    {"ConfigurationPragmasOpenEveryUnitFile", {"configured.ada", "pragmas.ada", "pragmas.ada"}, "-c",
     "From configured.ada\nWritting a3.ads\nWritting b3.ads\nFrom pragmas.ada\nWritting gnat.adc\nFrom pragmas.ada\n"
     "Writting gnat.adc\nChopped 2 files.\n",
     "", 0,
     {{"gnat.adc", "pragma Restrictions (No_Tasking);\npragma Restrictions (No_Tasking);\n"},
      {"a3.ads", "pragma Ada_2012; -- all\npackage A3 is end A3;\n"},
      {"b3.ads", "pragma Ada_2012; -- all\npackage B3 is end B3;\n"}}},
    {"WithoutCompilationModeThePragmasOpenTheFirstFile", {"configured.ada"}, "",
     "From configured.ada\nWritting a3.ads\nWritting b3.ads\nChopped 2 files.\n", "", 0,
     {{"a3.ads", "pragma Ada_2012; -- all\npackage A3 is end A3;\n"}, {"b3.ads", "package B3 is end B3;\n"}}},
    {"KeepGoingPastASyntaxErrorAndAMissingSource", {"spec.ada", "broken.ada", "missing.ada", "proc.ada"},
     "--keep-going", two_sources_out,
     "broken.ada:2:5: Syntax error while analysing, can't continue.\nNote: \";\" is not expected here.\n"
     "Error : can't open file \"missing.ada\"\nReason: it does not exist.\n"
     "Error: 2 of 4 sources were not chopped.\n",
     7, {{"p.ads", p_ads}, {"q.adb", q_adb}}},
    {"KeepGoingCountsTheLaterRevisionSources", {"aspect.ada", "spec.ada"}, "--keep-going",
     "From spec.ada\nWritting p.ads\nChopped 1 files.\n",
     "aspect.ada:1:11: Syntax error while analysing, can't continue.\n"
     "Note: found \"with\" where one of \".\", \"is\", \"renames\" is expected.\n"
     "Note: \"aspect.ada\" reads as Ada 2022, which allows what stands at 1:11; set MIRELCHOP_ADA=2022 to chop it so.\n"
     "Error: 1 of 2 sources were not chopped.\n"
     "Note: 1 of them read as Ada 2022; set MIRELCHOP_ADA=2022 to chop them so.\n",
     7, {{"p.ads", p_ads}}},
    // Every clash of the run in one pass; the status is the first failure's.
    {"KeepGoingPastTwoClashes", {"spec.ada", "spec.ada", "proc.ada", "proc.ada"}, "--keep-going",
     "From spec.ada\nWritting p.ads\nFrom spec.ada\nFrom proc.ada\nWritting q.adb\nFrom proc.ada\nChopped 2 files.\n",
     exists_p + "Error:\"q.adb\" already exist, use -w to overwrite.\nError: 2 of 4 sources were not chopped.\n", 5,
     {{"p.ads", p_ads}, {"q.adb", q_adb}}},
    {"DryRunWritesNothing", {"spec.ada", "proc.ada"}, "--dry-run", two_sources_out, "", 0,
     {{"p.ads", std::nullopt}, {"q.adb", std::nullopt}}},
    {"DryRunStopsAtTheClashOfARealRun", {"spec.ada", "spec.ada"}, "--dry-run", "From spec.ada\nWritting p.ads\nFrom spec.ada\n",
     exists_p, 5, {{"p.ads", std::nullopt}}},
    {"DryRunWithConfigurationPragmas", {"config.ada", "pragmas.ada"}, "--dry-run -c",
     "From config.ada\nWritting c.ads\nFrom pragmas.ada\nWritting gnat.adc\nChopped 1 files.\n", "", 0,
     {{"gnat.adc", std::nullopt}, {"c.ads", std::nullopt}}},
};

// A scratch directory holding the sources.
class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [name, text] : sources) write_file(scratch_.path + "/" + name, text);
  }
  std::string at(const std::string& name) const { return scratch_.path + "/" + name; }
  CliResult run(const std::vector<std::string>& args, const char* options,
                const std::function<void()>& in_child = {}) const {
    return run_mirelchop({args, {{"MIRELCHOP_OPTIONS", std::string(options)}}, scratch_.path, in_child});
  }

  const ScratchDir scratch_;
};

class OptionsRowTest : public OptionsTest, public ::testing::WithParamInterface<OptionsRow> {};

TEST_P(OptionsRowTest, PrintsEndsAndWritesAsExpected) {
  const OptionsRow& row = GetParam();
  const CliResult result = run(row.args, row.options);
  EXPECT_EQ(result.out, row.out);
  EXPECT_EQ(result.err, row.err);
  EXPECT_EQ(result.status, row.status);
  for (const auto& [name, text] : row.files) EXPECT_EQ(read_file(at(name)), text) << name;
}

INSTANTIATE_TEST_SUITE_P(Rows, OptionsRowTest, ::testing::ValuesIn(options_rows),
                         [](const auto& info) { return std::string(info.param.name); });

// The modification time of `path`.
timespec modified(const std::string& path) {
  struct stat status = {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status.st_mtim;
}

// Gives `path` a modification time long past.
void make_old(const std::string& path, long seconds) {
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

TEST_F(OptionsTest, SourceTimeGoesToEveryUnitFile) {
  make_old(at("two.ada"), 1000000000);
  ASSERT_EQ(run({"two.ada"}, "-p").status, 0);
  for (const char* name : {"a2.ads", "b2.adb"}) {
    EXPECT_EQ(modified(at(name)).tv_sec, 1000000000) << name;
    EXPECT_EQ(modified(at(name)).tv_nsec, 0) << name;
  }
}

// A unit file that would get the text it holds is not written again, its
// time kept; one whose text changes is written.
TEST_F(OptionsTest, UnchangedUnitFilesAreLeftAlone) {
  ASSERT_EQ(run({"two.ada"}, "").status, 0);
  make_old(at("a2.ads"), 1000000000);
  make_old(at("b2.adb"), 1000000000);
  write_file(at("two.ada"), "package A2 is\nend A2;\n\nprocedure B2 is\nbegin\n  null; -- now\nend B2;\n");
  const CliResult result = run({"-w", "two.ada"}, "--skip-unchanged");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "From two.ada\nWritting a2.ads\nWritting b2.adb\nChopped 2 files.\n");
  EXPECT_EQ(modified(at("a2.ads")).tv_sec, 1000000000);
  EXPECT_NE(modified(at("b2.adb")).tv_sec, 1000000000);
  EXPECT_EQ(read_file(at("b2.adb")), "\nprocedure B2 is\nbegin\n  null; -- now\nend B2;\n");
  // With Source_Reference pragmas the text differs from what was written without.
  make_old(at("a2.ads"), 1000000000);
  ASSERT_EQ(run({"-w", "two.ada"}, "--skip-unchanged -r").status, 0);
  EXPECT_NE(modified(at("a2.ads")).tv_sec, 1000000000);
  make_old(at("a2.ads"), 1000000000);
  ASSERT_EQ(run({"-w", "two.ada"}, "--skip-unchanged -r").status, 0);
  EXPECT_EQ(modified(at("a2.ads")).tv_sec, 1000000000);
}

// With both streams sent to one file, an error follows the lines before it.
TEST_F(OptionsTest, StandardOutputComesBeforeTheErrorItLeadsTo) {
  const CliResult result = run({"spec.ada", "spec.ada"}, "", [] { dup2(STDOUT_FILENO, STDERR_FILENO); });
  EXPECT_EQ(result.status, 5);
  EXPECT_EQ(result.out, "From spec.ada\nWritting p.ads\nFrom spec.ada\n" + exists_p);
}

}  // namespace
