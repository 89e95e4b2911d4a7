// What the parse accepts and where it stops: syntax errors with their exact
// message and position, the parse-stack limit, and borderline forms that
// must be accepted.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "analysis/ac_tree.h"
#include "analysis/parser.h"
#include "driver/exit_trap.h"
#include "driver/parse_report.h"
#include "driver/run_settings.h"
#include "tests/nested_source.h"
#include "tests/parse_harness.h"
#include "tests/stream_capture.h"

namespace {

// The note that follows the syntax error at `position` of an Ada 95 reading
// of `name` when the source reads as Ada 2022.
std::string later_revision_note(const std::string& name, const std::string& position) {
  return "Note: \"" + name + "\" reads as Ada 2022, which allows what stands at " + position +
         "; set MIRELCHOP_ADA=2022 to chop it so.\n";
}

// The note when an Ada 95 reading of `name` fills its parse stack at
// `position`, and Ada 2022's deeper stack holds the source.
std::string nesting_note(const std::string& name, const std::string& position) {
  return "Note: \"" + name + "\" is nested too deeply at " + position +
         " for an Ada 95 reading; set MIRELCHOP_ADA=2022 to chop it with a deeper parse stack.\n";
}

// The note after a syntax error at an aspect, read as Ada 95.
const std::string aspect_note = "Note: found \"with\" where one of \".\", \"is\", \"renames\" is expected.\n";

// A source, the name it is parsed under, and how the parse must end.
struct ErrorRow {
  const char* what;
  std::string source;
  const char* name;
  std::string err;  // empty: the source is accepted
  size_t units;     // units created before the end
  AdaRevision revision = ADA_95;
};

// An object declaration in a library package whose initial value is a
// numeric literal inside `depth` pairs of parentheses.
std::string nested_parentheses(int depth) {
  return "package P is\n   X : Integer := " + std::string(depth, '(') + "1" + std::string(depth, ')') +
         ";\nend P;\n";
}

const ErrorRow error_rows[] = {
    // Both read as Ada 2022, which a second note after the error says.
    {"use clause before the first with clause",
     "use Ada.Text_IO;\nwith Ada.Text_IO;\nprocedure P is begin null; end P;\n", "x.ada",
     "x.ada:1:1: Syntax error while analysing, can't continue.\nNote: \"use\" is not expected here.\n" +
         later_revision_note("x.ada", "1:1"),
     0},
    {"limited with",
     "with A;\n  limited with B;\npackage P is end P;\n", "x.ada",
     "x.ada:2:3: Syntax error while analysing, can't continue.\nNote: \"limited\" is not expected here.\n" +
         later_revision_note("x.ada", "2:3"),
     0},
    // The units made before the error stay as they were after Ada 2022's reading.
    {"aspect after a complete unit",
     "package Q is end Q;\npackage P with Pure is end P;\n", "src/p.ada",
     "src/p.ada:2:11: Syntax error while analysing, can't continue.\n" + aspect_note +
         later_revision_note("src/p.ada", "2:11"),
     1},
    // The second reading, as Ada 2022, reports nothing of its own.
    {"operator function before an aspect",
     "function \"+\" (L, R : T) return T is begin return L; end \"+\";\npackage P with Pure is end P;\n", "x.ada",
     "Error x.ada:1: operator not allowed at library level\n"
     "x.ada:2:11: Syntax error while analysing, can't continue.\n" + aspect_note + later_revision_note("x.ada", "2:11"),
     0},
    // As Ada 2022 it has a syntax error too.
    {"aspect and an error that every revision has",
     "package P with Pure is\n   X := 1;\nend P;\n", "x.ada",
     "x.ada:1:11: Syntax error while analysing, can't continue.\n" + aspect_note, 0},
    {"the same error in Ada 2012", "package P with Pure is\n   X := 1;\nend P;\n", "x.ada",
     "x.ada:2:6: Syntax error while analysing, can't continue.\n"
     "Note: found \":=\" where one of \",\", \":\", \"renames\" is expected.\n",
     0, ADA_2012},
    // A package specification is created when its END is read, so the
    // unit without its semicolon exists when the error is found.
    {"missing final semicolon, file ending with a newline",
     "package P is\nend P\n", "src/p.ads",
     "src/p.ads:3:1: Syntax error while analysing, can't continue.\n"
     "Note: \";\" is missing at 2:6, before the end of the file.\n",
     1},
    {"missing final semicolon, file ending inside the last line",
     "package Q is end Q;\npackage P is end P", "x.ada",
     "x.ada:2:18: Syntax error while analysing, can't continue.\n"
     "Note: \";\" is missing at 2:19, before the end of the file.\n",
     2},
    {"error inside a later unit, after a tab",
     "package Q is end Q;\nprocedure R is\nbegin\n\tX := ;\nend R;\n", "x.ada",
     "x.ada:4:7: Syntax error while analysing, can't continue.\nNote: \";\" is not expected here.\n", 1},
    {"file name holding a placeholder",
     "package is\n", "odd%2.ada",
     "odd%2.ada:1:9: Syntax error while analysing, can't continue.\n"
     "Note: found \"is\" where one of \"body\", an identifier is expected.\n",
     0},
    {"with clause and nothing after it", "with A;\n", "x.ada",
     "x.ada:2:1: Syntax error while analysing, can't continue.\nNote: the end of the file is not expected here.\n", 0},
    // The names gathered so far belong to no unit yet; the leak checker
    // of the sanitizer build sees them lost unless the parse state holds them.
    {"with clause cut short after its second name", "with A.B, C\n", "x.ada",
     "x.ada:2:1: Syntax error while analysing, can't continue.\n"
     "Note: found the end of the file where one of \",\", \".\", \";\" is expected.\n",
     0},
    {"interface is an identifier",
     "package P is\n   interface : Integer;\n   overriding, synchronized : Boolean;\nend P;\n", "x.ada", "", 1},
    {"subtype with empty parentheses", "package P is\n   X : T ();\nend P;\n", "x.ada", "", 1},
    {"lone function", "function F;\n", "x.ada", "", 1},
    {"private child package", "private package A.P is\nend A.P;\n", "x.ada", "", 1},
    {"pragmas only", "pragma Ada_95;\npragma Restrictions (No_Tasking);\n", "x.ada", "", 0},
    {"comments only", "-- nothing here\n", "x.ada", "", 0},
    {"empty file", "", "x.ada", "", 0},
    {"386 pairs of parentheses fill the parse stack", nested_parentheses(386), "x.ada", "", 1},
    // The stack overflows with the first closing parenthesis as lookahead;
    // the later revisions' deeper stack holds them.
    {"387 pairs of parentheses overflow it", nested_parentheses(387), "x.ada",
     "x.ada:2:407: Syntax error while analysing, can't continue.\n" + nesting_note("x.ada", "2:407"), 0},
    // The later revisions' stack holds 10,000 entries.
    {"387 pairs of parentheses in Ada 2022", nested_parentheses(387), "x.ada", "", 1, ADA_2022},
    {"9988 pairs of parentheses fill the later revisions' parse stack", nested_parentheses(9988), "x.ada", "", 1,
     ADA_2022},
    {"9989 pairs of parentheses nest too deeply for it", nested_parentheses(9989), "x.ada",
     "x.ada:2:10009: Construct nested too deeply, can't continue.\n", 0, ADA_2022},
    {"9989 pairs of parentheses nest too deeply in Ada 2005", nested_parentheses(9989), "x.ada",
     "x.ada:2:10009: Construct nested too deeply, can't continue.\n", 0, ADA_2005},
    {"48 nested case statements in Ada 2022", nested_case_statements(48), "x.ada", "", 1, ADA_2022},
    {"1248 nested case statements fill the later revisions' parse stack", nested_case_statements(1248), "x.ada", "",
     1, ADA_2022},
    {"1249 nested case statements nest too deeply for it", nested_case_statements(1249), "x.ada",
     "x.ada:1252:5: Construct nested too deeply, can't continue.\n", 0, ADA_2022},
};

// A common fault, the position of its syntax error and the note after it:
// what the parse found there and what it would have taken, in every
// revision but from `later_from` on when `later_note` is set.
struct NoteRow {
  const char* what;
  std::string source;
  const char* refused_at;  // line:column
  std::string note;
  AdaRevision later_from = ADA_95;
  std::string later_note = "";
};

const NoteRow note_rows[] = {
    // A missing token is placed right after the last token taken.
    {"missing semicolon after an initial value", "package B is\n   X : Integer := 1\nend B;\n", "3:1",
     "Note: \";\" is missing at 2:20, before \"end\".\n"},
    // An operator or an assignment would let the parse go on as far, but
    // the call begins a line.
    {"missing semicolon before a call", "procedure P is\nbegin\n   X := A\n   Y (1);\nend P;\n", "4:4",
     "Note: \";\" is missing at 3:10, before an identifier.\n"},
    // An operator would let the parse take the call, not the semicolon after it.
    {"missing then before a call", "procedure P is\nbegin\n   if A\n      B (1, 2, 3);\n   end if;\nend P;\n",
     "4:7", "Note: \"then\" is missing at 3:8, before an identifier.\n"},
    {"missing then within a line", "procedure P is\nbegin\n   if X = 1 Y := 2; end if;\nend P;\n", "3:13",
     "Note: \"then\" is missing at 3:12, before an identifier.\n"},
    {"missing is of a library subprogram body", "procedure P\nbegin\n   null;\nend P;\n", "2:1",
     "Note: \"is\" is missing at 1:12, before \"begin\".\n"},
    // A semicolon would make P a declaration and let the parse take the
    // statements after it too, but not the second begin.
    {"missing is of a nested body",
     "procedure O is\n   procedure P\n   begin\n      null;\n   end P;\nbegin\n   null;\nend O;\n", "3:4",
     "Note: \"is\" is missing at 2:15, before \"begin\".\n"},
    {"missing loop", "procedure P is\nbegin\n   while X > 0\n      X := X - 1;\n   end loop;\nend P;\n", "4:7",
     "Note: \"loop\" is missing at 3:15, before an identifier.\n"},
    {"missing closing parenthesis", "procedure P is\nbegin\n   X := F (1, 2;\nend P;\n", "3:16",
     "Note: \")\" is missing at 3:16, before \";\".\n"},
    // An END that lacks its word, or has another one, names the construct
    // left open and the line of its first word.
    {"end closing an if", "procedure C is\nbegin\n   if X then\n      null;\n   end;\nend C;\n", "5:7",
     "Note: \"end if;\" expected to close the \"if\" of line 3, found \";\".\n"},
    {"end loop closing an if", "procedure P is\nbegin\n   if X then\n      null;\n   end loop;\nend P;\n", "5:8",
     "Note: \"end if;\" expected to close the \"if\" of line 3, found \"loop\".\n"},
    {"end of a body closing an inner if",
     "procedure P is\nbegin\n   loop\n      if X then\n         exit;\n   end loop;\nend P;\n", "6:8",
     "Note: \"end if;\" expected to close the \"if\" of line 4, found \"loop\".\n"},
    {"end closing an if with the body's name", "procedure P is\nbegin\n   if X then\n      null;\nend P;\n", "5:5",
     "Note: \"end if;\" expected to close the \"if\" of line 3, found an identifier.\n"},
    // Ada 95's grammar takes a case statement's CASE into a symbol of its own.
    {"end closing a case statement",
     "procedure P is\nbegin\n   case X is\n      when others => null;\n   end;\nend P;\n", "5:7",
     "Note: \"end case;\" expected to close the \"case\" of line 3, found \";\".\n"},
    {"end closing a record", "package P is\n   type R is\n      record\n         X : Integer;\n      end;\nend P;\n",
     "5:10", "Note: \"end record;\" expected to close the \"record\" of line 3, found \";\".\n"},
    {"end closing a loop in a case alternative",
     "procedure P is\nbegin\n   case X is\n      when others =>\n         for I in 1 .. 2 loop\n            null;\n"
     "         end;\n   end case;\nend P;\n",
     "7:13", "Note: \"end loop;\" expected to close the \"loop\" of line 5, found \";\".\n"},
    // Up to five tokens allowed are listed; Ada 2022's parallel loops make
    // one more here.
    {"label before a number", "procedure P is\nbegin\n   L : 1;\nend P;\n", "3:8",
     "Note: found a numeric literal where one of \"begin\", \"declare\", \"for\", \"loop\", \"while\" is expected.\n",
     ADA_2022, "Note: a numeric literal is not expected here.\n"},
    // From Ada 2005 on, a name may begin with a target name or a bracket.
    {"goto a number", "procedure P is\nbegin\n   goto 1;\nend P;\n", "3:9",
     "Note: found a numeric literal where one of a character literal, an identifier, a string literal is expected.\n",
     ADA_2005,
     "Note: found a numeric literal where one of a character literal, an identifier, a string literal, \"@\", \"[\" "
     "is expected.\n"},
    {"assignment without its value", "procedure P is\nbegin\n   X := ;\nend P;\n", "3:9",
     "Note: \";\" is not expected here.\n"},
    {"body cut short by the end of the file", "procedure P is\nbegin\n   null;\n", "4:1",
     "Note: the end of the file is not expected here.\n"},
};

// A construct nested `depth` times: `deepest` levels fill the parse stack,
// and one more overflows it in Ada 95 with its lookahead at `refused_at`
// (line:column); the later revisions' deeper stack holds them.
struct DepthRow {
  const char* what;
  std::string (*source)(int depth);
  int deepest;
  const char* refused_at;
};

// A block whose exception handler holds the next level.
const char handler_level[] = "begin null; exception when others =>\n";

const DepthRow depth_rows[] = {
    // An AND THEN, OR ELSE or NOT IN takes as much of the stack as one
    // operator: 3 entries a level with its parenthesis, 4 for NOT IN with
    // its name.
    {"and then", [](int depth) { return nested_operands("A and then (", depth); }, 128, "2:1568"},
    {"or else", [](int depth) { return nested_operands("A or else (", depth); }, 128, "2:1439"},
    {"not in", [](int depth) { return nested_operands("A not in T (", depth); }, 96, "2:1183"},
    // 128 levels reach the 400th entry; the 129th THEN would be the 401st,
    // the pair counting as two while THEN is the last entry pushed.
    {"and then inside two pairs of parentheses", [](int depth) { return nested_operands("A and then (", depth, 2); },
     128, "2:1563"},
    // The pragma places of RM 2.8 that the grammar adds take no room.
    {"exception handlers", [](int depth) { return nested_statements(handler_level, "end;\n", depth); }, 48, "52:5"},
    {"selective accepts",
     [](int depth) { return nested_statements("select accept E do\n", "end E;\nend select;\n", depth); }, 129,
     "134:6"},
    {"guarded alternatives",
     [](int depth) {
       return nested_statements("select when C => accept E do\n", "end E;\nend select;\n", depth);
     },
     64, "69:6"},
    {"timed entry calls",
     [](int depth) { return nested_statements("select E; or delay 1.0;\n", "end select;\n", depth); }, 77,
     "82:11"},
    {"asynchronous selects",
     [](int depth) { return nested_statements("select delay 1.0; then abort\n", "end select;\n", depth); }, 97,
     "101:5"},
    // At 129 levels the semicolon after the innermost terminate is the
    // 400th entry, and the pragma list after it takes none.
    {"accepts closed by a guarded terminate",
     [](int depth) {
       return nested_statements("select accept E do\n", "end E;\nor when C => terminate;\nend select;\n", depth);
     },
     129, "134:6"},
    {"parentheses in an at mod clause",
     [](int depth) {
       return "package P is\n   for R use record at mod " + nested("(", "8", ")", depth) + "; end record;\nend P;\n";
     },
     385, "2:415"},
    // In 96 packages the semicolon ending the clause would be the 401st
    // entry; the one ending its at mod clause is the 400th, and the pragma
    // list after it takes none.
    {"at mod clauses in nested packages",
     [](int depth) {
       return "package P is\n" +
              nested("package Q is\n", "X : Integer;\nfor R use record at mod 8; end record;\n", "end Q;\n", depth) +
              "end P;\n";
     },
     95, "99:38"},
    // Once a deep AND THEN or handler is done with, the stack is as deep as
    // ever: an object after another one takes 385 pairs of parentheses, and
    // case statements nest as deep as they do alone.
    {"parentheses after a deep and then",
     [](int depth) {
       return "package P is\n   X : Boolean := " + nested("A and then (", "A", ")", 128) + ";\n   Y : Integer := " +
              nested("(", "1", ")", depth) + ";\nend P;\n";
     },
     385, "3:406"},
    {"case statements after deep exception handlers",
     [](int depth) {
       return "procedure P is\nbegin\n" + nested(handler_level, "null;\n", "end;\n", 48) +
              nested("case X is when others =>\n", "null;\n", "end case;\n", depth) + "end P;\n";
     },
     65, "165:8"},
};

TEST(ParseErrorsTest, SyntaxErrorsStopAtTheirPosition) {
  for (const ErrorRow& row : error_rows) {
    SCOPED_TRACE(row.what);
    const ParseOutcome outcome = parse_text(row.source, parse_compilation, row.name, row.revision);
    EXPECT_EQ(outcome.err, row.err);
    if (row.err.empty())
      EXPECT_EQ(outcome.exit_status, std::nullopt);
    else
      EXPECT_EQ(outcome.exit_status, 7);
    EXPECT_EQ(outcome.units.size(), row.units);
  }
}

TEST(ParseErrorsTest, NotesSayWhatWasFoundAndWhatWasExpected) {
  for (const NoteRow& row : note_rows) {
    for (const AdaRevision revision : {ADA_95, ADA_2005, ADA_2012, ADA_2022}) {
      SCOPED_TRACE(std::string(row.what) + " in revision " + std::to_string(revision));
      const ParseOutcome outcome = parse_text(row.source, parse_compilation, "x.ada", revision);
      const std::string& note = !row.later_note.empty() && revision >= row.later_from ? row.later_note : row.note;
      EXPECT_EQ(outcome.err,
                std::string("x.ada:") + row.refused_at + ": Syntax error while analysing, can't continue.\n" + note);
      EXPECT_EQ(outcome.exit_status, 7);
    }
  }
}

// The note comes from a second reading of the source from its start; one
// read from a pipe keeps its syntax error without it.
TEST(ParseErrorsTest, SourceThatCannotBeReadAgainHasNoNote) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const std::string source = "package B is\n   X : Integer := 1\nend B;\n";
  ASSERT_EQ(write(ends[1], source.data(), source.size()), static_cast<ssize_t>(source.size()));
  close(ends[1]);
  FILE* stream = fdopen(ends[0], "r");
  ASSERT_NE(stream, nullptr);
  current_source_name = "pipe.ada";
  analysis_begin(stream, ADA_95);
  const ParseResult result = parse_compilation();
  analysis_abandon();
  EXPECT_EQ(result.refusal.kind, RefusalKind::syntax);
  EXPECT_EQ(result.refusal.found, -1);
  std::optional<int> status;
  std::string err;
  {
    ExitTrap trap;
    StreamCapture capture(stderr);
    try {
      // Stated as Ada 95, so that no reading as Ada 2022 is tried either.
      report_refusal(result.refusal, stream, ADA_95, true);
    } catch (const ProcessExit& exit) {
      status = exit.status;
    }
    err = capture.text();
  }
  std::fclose(stream);
  units_free_all();
  EXPECT_EQ(status, 7);
  EXPECT_EQ(err, "pipe.ada:3:1: Syntax error while analysing, can't continue.\n");
}

TEST(ParseErrorsTest, NestingStopsAtTheParseStackLimit) {
  for (const DepthRow& row : depth_rows) {
    SCOPED_TRACE(row.what);
    const ParseOutcome deepest = parse_text(row.source(row.deepest), parse_compilation, "x.ada", ADA_95);
    EXPECT_EQ(deepest.err, "");
    EXPECT_EQ(deepest.exit_status, std::nullopt);
    EXPECT_EQ(deepest.units.size(), 1u);

    const std::string deeper_source = row.source(row.deepest + 1);
    const ParseOutcome deeper = parse_text(deeper_source, parse_compilation, "x.ada", ADA_95);
    // Ada 2022 holds it: the note says it is nested too deeply for Ada 95.
    EXPECT_EQ(deeper.err, std::string("x.ada:") + row.refused_at + ": Syntax error while analysing, can't continue.\n" +
                              nesting_note("x.ada", row.refused_at));
    EXPECT_EQ(deeper.exit_status, 7);
    EXPECT_EQ(deeper.units.size(), 0u);

    const ParseOutcome later = parse_text(deeper_source, parse_compilation, "x.ada", ADA_2022);
    EXPECT_EQ(later.err, "");
    EXPECT_EQ(later.exit_status, std::nullopt);
    EXPECT_EQ(later.units.size(), 1u);
  }
}

}  // namespace
