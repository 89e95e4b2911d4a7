// Whole runs of the program on sources of the later revisions, with
// MIRELCHOP_ADA naming the revision: each unit file's exact text, the unit
// files put back together giving the source, and where a revision reads the
// same source otherwise than another.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/cli_harness.h"
#include "tests/nested_source.h"

namespace {

// A source, the revision it is read as, and the unit files its chop must
// write in writing order (none when the source is refused).
struct RevisionChopRow {
  // Row name that the instantiation turns into the test name and that PrintTo prints, so it must
  // be unique among the rows and hold only letters, digits and underscores.
  const char* name;
  // In these rows an unset revision gets the same "reads as Ada 2022" note as the "95" rows, while
  // the "2012" rows never get one.
  std::optional<std::string> revision;  // MIRELCHOP_ADA; nullopt: unset
  // Written as source.txt in the scratch directory. The positions in err are line:column within
  // it, and a successful chop must give it back byte for byte when its unit files are joined.
  std::string source;
  // Both the listing the run must print and the number of files it may leave come from this list,
  // so an empty list on a refused row also asserts that nothing was written.
  UnitFiles files;
  // Expected exit status; every refusing row here expects 7, and the default 0 is left for the
  // rows that chop.
  int status = 0;
  // The default empty string means a successful chop must print nothing at all on standard error,
  // not even a note.
  std::string err = "";  // standard error, exactly
};

// gtest finds this by argument-dependent lookup when it prints a failing parameter, so a failure
// shows the row name rather than the whole source and expected files.
void PrintTo(const RevisionChopRow& row, std::ostream* os) { *os << row.name; }

// The two nesting rows bracket the parse stack: 1000 nested case statements chop into one p.adb,
// while 1249 are refused with status 7 at 1252:5. The ConfigurationPragma rows read the same
// source as 2022 and as 95 and expect identical unit files.
const RevisionChopRow revision_chop_rows[] = {
    {"ContextClausesOfEveryKind",
     "2005",
     "limited with A.B;\nprivate with C;\nlimited private with D;\npackage P is\nend P;\n"
     "private with P;\nprivate package P.Q is\nend P.Q;\n",
     {{"p.ads", "limited with A.B;\nprivate with C;\nlimited private with D;\npackage P is\nend P;\n"},
      {"p-q.ads", "private with P;\nprivate package P.Q is\nend P.Q;\n"}}},
    {"AspectsOnSpecificationBodyAndInstantiation",
     "2012",
     "package P with Preelaborate is\n   function F (X : Integer) return Integer is (X + 1)\n     with Inline;\nend P;\n"
     "package body P with SPARK_Mode => Off is\nend P;\n"
     "procedure Swap is new Generic_Swap (Integer) with Inline;\n",
     {{"p.ads",
       "package P with Preelaborate is\n   function F (X : Integer) return Integer is (X + 1)\n     with Inline;\nend P;\n"},
      {"p.adb", "package body P with SPARK_Mode => Off is\nend P;\n"},
      {"swap.ads", "procedure Swap is new Generic_Swap (Integer) with Inline;\n"}}},
    {"SubunitOfAnOverridingProcedure",
     "2022",
     "separate (Shapes)\noverriding procedure Draw (Item : Circle) is\nbegin\n"
     "   Count := @ + 1;\n   Total := [for I in 1 .. 3 => I]'Reduce (\"+\", 0);\nend Draw;\n",
     {{"shapes-draw.adb",
       "separate (Shapes)\noverriding procedure Draw (Item : Circle) is\nbegin\n"
       "   Count := @ + 1;\n   Total := [for I in 1 .. 3 => I]'Reduce (\"+\", 0);\nend Draw;\n"}}},
    {"ConfigurationPragmaGoesToTheNextUnit",
     "2022",
     "procedure P;\npragma Inline (P);\npragma Ada_2022;\nwith Q;\npackage B is end B;\n",
     {{"p.ads", "procedure P;\npragma Inline (P);\n"}, {"b.ads", "pragma Ada_2022;\nwith Q;\npackage B is end B;\n"}}},
    {"ConfigurationPragmaGoesToTheNextUnitInAda95Too",
     "95",
     "procedure P;\npragma Inline (P);\npragma Ada_2022;\nwith Q;\npackage B is end B;\n",
     {{"p.ads", "procedure P;\npragma Inline (P);\n"}, {"b.ads", "pragma Ada_2022;\nwith Q;\npackage B is end B;\n"}}},
    {"UseClauseOpensTheNextUnit",
     "2022",
     "procedure P;\nuse Q;\nwith Q;\npackage B is end B;\n",
     {{"p.ads", "procedure P;\n"}, {"b.ads", "use Q;\nwith Q;\npackage B is end B;\n"}}},
    {"DeepNestingIsReadInAda2022",
     "2022",
     nested_case_statements(1000),
     {{"p.adb", nested_case_statements(1000)}}},
    {"NestingPastTheParseStackIsRefused",
     "2022",
     nested_case_statements(1249),
     {},
     7,
     "source.txt:1252:5: Construct nested too deeply, can't continue.\n"},
    {"SomeIsAnIdentifierInAda2005",
     "2005",
     "package Some is end Some;\n",
     {{"some.ads", "package Some is end Some;\n"}}},
    {"SomeIsReservedInAda2012",
     "2012",
     "package Some is end Some;\n",
     {},
     7,
     "source.txt:1:9: Syntax error while analysing, can't continue.\n"
     "Note: found \"some\" where one of \"body\", an identifier is expected.\n"},
    {"ParallelIsReservedInAda2022",
     "2022",
     "procedure Parallel is begin null; end Parallel;\n",
     {},
     7,
     "source.txt:1:11: Syntax error while analysing, can't continue.\n"
     "Note: found \"parallel\" where an identifier is expected.\n"},
    {"LaterSyntaxIsAnErrorInAda95",
     "95",
     "package P with Pure is end P;\n",
     {},
     7,
     "source.txt:1:11: Syntax error while analysing, can't continue.\n"
     "Note: found \"with\" where one of \".\", \"is\", \"renames\" is expected.\n"
     "Note: \"source.txt\" reads as Ada 2022, which allows what stands at 1:11; set MIRELCHOP_ADA=2022 to chop it "
     "so.\n"},
    {"LaterSyntaxWithoutARevisionHasANote",
     std::nullopt,
     "with Ada.Text_IO;\nprocedure Modern is\n   X : Integer := (if True then 1 else 2);\n"
     "begin\n   null;\nend Modern;\n",
     {},
     7,
     "source.txt:3:20: Syntax error while analysing, can't continue.\n"
     "Note: \"if\" is not expected here.\n"
     "Note: \"source.txt\" reads as Ada 2022, which allows what stands at 3:20; set MIRELCHOP_ADA=2022 to chop it "
     "so.\n"},
    {"AnErrorOfEveryRevisionHasNoNote",
     std::nullopt,
     "package P with Pure is\n   X := 1;\nend P;\n",
     {},
     7,
     "source.txt:1:11: Syntax error while analysing, can't continue.\n"
     "Note: found \"with\" where one of \".\", \"is\", \"renames\" is expected.\n"},
    // Only an Ada 95 reading is tried again.
    {"Ada2022SyntaxInAda2012HasNoNote",
     "2012",
     "procedure P is\nbegin\n   parallel do\n      null;\n   and do\n      null;\n   end do;\nend P;\n",
     {},
     7,
     "source.txt:3:13: Syntax error while analysing, can't continue.\n"
     "Note: \"do\" is not expected here.\n"},
    {"OthersInIteratedAssociations",
     "2022",
     "package P is\n   A : Vector := (for I in 1 | 5 => I, for I in others => 0);\n"
     "   B : Ref := new Vector'(for I in 1 | 5 => I, for I in others => 0);\nend P;\n"
     "procedure Q is begin null; end Q;\n",
     {{"p.ads",
       "package P is\n   A : Vector := (for I in 1 | 5 => I, for I in others => 0);\n"
       "   B : Ref := new Vector'(for I in 1 | 5 => I, for I in others => 0);\nend P;\n"},
      {"q.adb", "procedure Q is begin null; end Q;\n"}}},
    {"AspectsOnParameters",
     "2022",
     "procedure Proc (X : Integer with Volatile, Async_Readers);\n"
     "procedure Proc (X : Integer with Volatile, Async_Readers) is begin null; end Proc;\n",
     {{"proc.ads", "procedure Proc (X : Integer with Volatile, Async_Readers);\n"},
      {"proc.adb", "procedure Proc (X : Integer with Volatile, Async_Readers) is begin null; end Proc;\n"}}},
    {"PragmaAmongDeclareItems",
     "2022",
     "package P is\n   X : Integer := (declare Y : constant Integer := Z + 1; pragma Assert (Y > Z); begin Y);\nend P;\n"
     "package Q is end Q;\n",
     {{"p.ads", "package P is\n   X : Integer := (declare Y : constant Integer := Z + 1; pragma Assert (Y > Z); begin Y);\nend P;\n"},
      {"q.ads", "package Q is end Q;\n"}}},
    // A unit ends after literals in bracket notation on the line where the next
    // begins: the line is cut after them as after any literal.
    {"BracketNotationInLiterals",
     "2022",
     "package A is C : Character := '[\"00E9\"]'; S : String := \"caf[\"00E9\"]\"; end A; package B is end B;\n",
     {{"a.ads", "package A is C : Character := '[\"00E9\"]'; S : String := \"caf[\"00E9\"]\"; end A; "},
      {"b.ads", "package B is end B;\n"}}},
    {"BracketNotationIsAnErrorInAda95",
     "95",
     "package A is C : Character := '[\"00E9\"]'; end A;\n",
     {},
     7,
     "source.txt:1:41: Syntax error while analysing, can't continue.\n"
     "Note: found \";\" where one of \"(\", \"access\", \"delta\", \"digits\", an identifier is expected.\n"
     "Note: \"source.txt\" reads as Ada 2022, which allows what stands at 1:41; set MIRELCHOP_ADA=2022 to chop it "
     "so.\n"},
    {"FixedLowerBoundAndIterationOverAnOperatorsResult",
     "2022",
     "package P is\n   type Table is array (Integer range 0 .. <>) of Integer;\n"
     "   B : Boolean := (for all A in +L.M => A > 0);\nend P;\n",
     {{"p.ads",
       "package P is\n   type Table is array (Integer range 0 .. <>) of Integer;\n"
       "   B : Boolean := (for all A in +L.M => A > 0);\nend P;\n"}}},
};

// Holds no state of its own; each test gets its row from GetParam.
class RevisionChopTest : public ::testing::TestWithParam<RevisionChopRow> {};

// Each row runs the program once with -l on one source, and then checks the exit status, standard
// error, the listing on standard output, the unit files' text and that nothing else was left
// behind.
TEST_P(RevisionChopTest, UnitFilesMakeUpTheSource) {
  const RevisionChopRow& row = GetParam();
  // The check on the directory's size at the end only holds if this directory holds nothing but
  // what this run writes.
  const ScratchDir scratch;
  write_file(scratch.path + "/source.txt", row.source);
  // The source is named relative to scratch.path, the run's working directory, which is why every
  // expected error message begins with "source.txt:".
  const CliResult result = run_mirelchop({{"-l", "source.txt"}, {{"MIRELCHOP_ADA", row.revision}}, scratch.path});
  EXPECT_EQ(result.status, row.status);
  EXPECT_EQ(result.err, row.err);
  // listing is what standard output must equal for these expected files, and joined is their
  // contents put together in writing order.
  const auto [listing, joined] = expect_unit_files(scratch.path, row.files);
  EXPECT_EQ(result.out, listing);
  // Only a successful run is held to reproducing the source: a refused row has no unit files, so
  // joined could never equal its source.
  if (row.status == 0) EXPECT_EQ(joined, row.source);
  // The one extra entry is source.txt, so a refused run that leaves a partial unit file, or a chop
  // that writes a stray file, fails here.
  EXPECT_EQ(list_dir(scratch.path).size(), row.files.size() + 1) << "source.txt and the unit files only";
}

// Test names are taken from the row names, so every row must have a distinct one.
INSTANTIATE_TEST_SUITE_P(Rows, RevisionChopTest, ::testing::ValuesIn(revision_chop_rows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
