// The unit files of the words that MIRELCHOP_OPTIONS takes from gnatchop,
// compared byte for byte with what gnatchop wrote from the same sources
// (tests/fixtures/gnatchop, its README says how they were made).
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/cli_harness.h"

namespace {

const std::string fixtures = std::string(FIXTURE_DIR) + "/gnatchop";

// One run: the words, the sources, and the directory of gnatchop's files.
struct FixtureRow {
  const char* name;
  const char* options;
  std::vector<std::string> sources;
  const char* expected_dir;
  // gnatchop's files that this run writes otherwise, each with the reason.
  std::set<std::string> differing = {};
};

void PrintTo(const FixtureRow& row, std::ostream* os) { *os << row.name; }

const std::vector<std::string> ledger_and_reports = {"ledger.ada", "reports.ada"};
// A configuration pragma between two units opens the next unit here, where
// gnatchop's -c ends the unit before it with it: reports.ada's A and its
// child differ by that pragma.
const std::set<std::string> pragma_between_units = {"a.ads", "a~quarterly_summaries.ads"};

const FixtureRow fixture_rows[] = {
    {"NoOption", "", ledger_and_reports, "plain"},
    {"SourceReferences", "-r", ledger_and_reports, "r"},
    {"CompilationMode", "-c", {"ledger.ada", "reports.ada", "policies.ada"}, "c", pragma_between_units},
    {"SourceReferencesInCompilationMode", "-r -c", ledger_and_reports, "rc", pragma_between_units},
    {"Krunched", "-k", ledger_and_reports, "k"},
    {"KrunchedToSix", "-k6", ledger_and_reports, "k6"},
};

// gnatchop names a unit of a predefined hierarchy by its krunched name even
// without -k; here it keeps its full name unless -k is given.
std::string name_here(const std::string& gnatchop_name, const char* options) {
  if (std::string(options).find("-k") == std::string::npos && gnatchop_name == "a-lerefo.ads")
    return "ada-ledger_report_formatting.ads";
  return gnatchop_name;
}

class GnatchopFixtureTest : public ::testing::TestWithParam<FixtureRow> {};

TEST_P(GnatchopFixtureTest, UnitFilesAsGnatchopWritesThem) {
  const FixtureRow& row = GetParam();
  const ScratchDir scratch;
  std::vector<std::string> args = {"-w"};
  for (const std::string& source : row.sources) {
    const std::optional<std::string> text = read_file(fixtures + "/" + source);
    ASSERT_TRUE(text) << source;
    write_file(scratch.path + "/" + source, *text);
    args.push_back(source);
  }
  args.push_back(".");
  const CliResult result = run_mirelchop({args, {{"MIRELCHOP_OPTIONS", std::string(row.options)}}, scratch.path});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string expected_dir = fixtures + "/" + row.expected_dir;
  int compared = 0;
  for (const std::string& name : list_dir(expected_dir)) {
    if (row.differing.count(name) != 0) continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(read_file(scratch.path + "/" + name_here(name, row.options)), read_file(expected_dir + "/" + name));
    ++compared;
  }
  EXPECT_GE(compared, 5) << "too few of gnatchop's files compared";
}

INSTANTIATE_TEST_SUITE_P(Rows, GnatchopFixtureTest, ::testing::ValuesIn(fixture_rows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
