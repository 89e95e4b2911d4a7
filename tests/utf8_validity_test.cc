/*
 * Tests the UTF-8 validity checker: each named row of text, marked valid or not, is fed whole,
 * then in two pieces at every split, and utf8_validity_complete must give the row's verdict each
 * time. A Utf8Validity starts zeroed, takes any number of utf8_validity_feed calls in order, and
 * is judged once at the end. A last test checks that valid text fed after an invalid piece does
 * not make the whole valid.
 */
#include "driver/utf8_validity.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct ValidityCase {
  const char* name;  // row name
  // A std::string, so that embedded zero bytes count: the s literal in SmallestOfEachLength keeps
  // its leading zero byte.
  std::string text;
  // The verdict the final complete call must give, however the text is split.
  bool valid;
};

void PrintTo(const ValidityCase& c, std::ostream* os) { *os << c.name; }

// A run of ASCII long enough for the eight-byte steps.
const std::string ascii_run = "package Long_Name_Here is ";

const ValidityCase validity_cases[] = {
    {"Empty", "", true},
    {"Ascii", "package P is end P;\n", true},
    {"ByteOrderMark", "\xEF\xBB\xBFpackage P is end P;\n", true},
    {"TwoThreeAndFourBytes", "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80", true},
    {"SmallestOfEachLength", "\x00 \xC2\x80 \xE0\xA0\x80 \xF0\x90\x80\x80"s, true},
    {"AroundTheSurrogates", "\xED\x9F\xBF \xEE\x80\x80", true},
    {"LargestCodePoint", "\xF4\x8F\xBF\xBF", true},
    {"AfterLongAsciiRun", ascii_run + "\xC3\x96L" + ascii_run, true},
    {"OverlongTwoBytes", "\xC0\xAF", false},
    {"OverlongTwoBytesHighest", "\xC1\xBF", false},
    {"OverlongThreeBytes", "\xE0\x9F\xBF", false},
    {"OverlongFourBytes", "\xF0\x8F\xBF\xBF", false},
    {"FirstSurrogate", "\xED\xA0\x80", false},
    {"LastSurrogate", "\xED\xBF\xBF", false},
    {"BeyondLargestCodePoint", "\xF4\x90\x80\x80", false},
    {"LeadByteF5", "\xF5\x80\x80\x80", false},
    {"ByteFF", "a\xFF", false},
    {"StrayContinuation", "a\xBF" "b", false},
    {"LeadWithoutContinuation", "\xC3" "A", false},
    {"ThreeByteCutByAscii", "\xE2\x82 ", false},
    {"Latin1Text", "\xC4L \xE9t\xE9", false},
    {"TwoByteCutAtTheEnd", "abc\xC3", false},
    {"ThreeByteCutAtTheEnd", "\xE2\x82", false},
    {"FourByteCutAtTheEnd", "\xF0\x9F\x98", false},
    {"CutAtTheEndOfLongAsciiRun", ascii_run + ascii_run + "\xC3", false},
};

class Utf8ValidityTest : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(Utf8ValidityTest, WholeText) {
  const ValidityCase& c = GetParam();
  Utf8Validity validity = {};
  utf8_validity_feed(validity, c.text.data(), c.text.size());
  EXPECT_EQ(utf8_validity_complete(validity), c.valid);
}

// A character split between two pieces is whole once both are fed.
TEST_P(Utf8ValidityTest, FedInTwoPiecesAtEverySplit) {
  const ValidityCase& c = GetParam();
  // Splits run from 0 to the size inclusive, so an empty first or last piece is fed too; a
  // two-byte text is tried at 0, 1 and 2, and the empty text only at 0.
  for (std::size_t split = 0; split <= c.text.size(); ++split) {
    // A fresh zeroed state for each split, so no verdict carries over.
    Utf8Validity validity = {};
    utf8_validity_feed(validity, c.text.data(), split);
    utf8_validity_feed(validity, c.text.data() + split, c.text.size() - split);
    EXPECT_EQ(utf8_validity_complete(validity), c.valid) << "split at " << split;
  }
}

// Test names come from the row names, so each row name must be unique and a valid test name.
INSTANTIATE_TEST_SUITE_P(Rows, Utf8ValidityTest, ::testing::ValuesIn(validity_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8ValidityFeedTest, BrokenStaysBroken) {
  Utf8Validity validity = {};
  utf8_validity_feed(validity, "\xFF", 1);
  // Valid input after the failure must leave the state invalid.
  utf8_validity_feed(validity, "abc", 3);
  EXPECT_FALSE(utf8_validity_complete(validity));
}

}  // namespace
