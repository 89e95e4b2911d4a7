/*
 * Checks krunch_file_name against a table of rows, each giving a file name without its extension,
 * a length limit and the exact name expected back. A single parameterized test runs every row
 * through the function with its utf8 flag false, true or both, as the row's encoding allows. Rows
 * whose encoding is ANY_ENCODING run under both readings, so a name of ASCII bytes must krunch
 * alike whether it is read as Latin-1 or as UTF-8. Rows marked LATIN1_NAME or UTF8_NAME run under
 * one reading only, because the two readings take the same non-ASCII bytes apart differently. The
 * row's name labels both the generated test and its failure messages.
 */
#include "driver/krunch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// How a row's name is read: ASCII names must come out alike either way, so
// those rows run under both.
enum NameEncoding { ANY_ENCODING, UTF8_NAME, LATIN1_NAME };

// One row of the table. Its fields are read only through GetParam in FileName, and through PrintTo
// and the name generator when the row is reported.
struct KrunchCase {
  // Becomes the test's suffix through the name generator at the end, so it must be unique across
  // the table and made only of letters, digits and underscores, or the suite cannot be
  // instantiated.
  const char* name;  // row name
  // Hyphens separate the parent's segment from the child's, and underscores separate words within
  // a unit's name. A tilde appears only after a one-letter parent. The bytes are passed unchanged,
  // and encoding decides how a non-ASCII byte is taken.
  const char* file_name;
  // The limit in bytes, passed straight to the function. A limit of 0 leaves an ordinary name
  // whole (VeryLongUnitNameUnlimited), but a predefined unit is still shortened:
  // "ada-wide_text_io" with 0 still gives "a-witeio".
  int length;
  // Decides which values of the utf8 flag the row runs with. The filter in FileName reads it
  // before each call.
  NameEncoding encoding;
  // Compared whole, byte for byte. It can come out shorter than the limit once separators are
  // dropped ("_a_b_" to 3 gives "ab"). It can also come out longer than the limit when a
  // predefined prefix overrides it ("interfaces-c-strings" to 6 gives "i-cstrin").
  const char* krunched;
};

// googletest prints a parameter through this overload in failure messages, so a failing run names
// the row instead of dumping the struct's bytes.
void PrintTo(const KrunchCase& c, std::ostream* os) { *os << c.name; }

// The krunched names of all rows but the UTF-8 ones are as gnatkr (GNAT 12)
// writes them: `gnatkr <file_name>.ads <length>`, the extension taken off,
// a tilde after a one-letter parent given as the hyphen it stands for.
const KrunchCase krunch_cases[] = {
    // The examples of GNAT's user documentation.
    {"VeryLongUnitName", "very_long_unit_name", 8, ANY_ENCODING, "velounna"},
    {"VeryLongUnitNameTo6", "very_long_unit_name", 6, ANY_ENCODING, "vlunna"},
    {"VeryLongUnitNameUnlimited", "very_long_unit_name", 0, ANY_ENCODING, "very_long_unit_name"},
    {"GrandparentParentChild", "grandparent-parent-child", 8, ANY_ENCODING, "grparchi"},
    {"OurStringsWideFixed", "our-strings-wide_fixed", 8, ANY_ENCODING, "oustwifi"},
    // Names that fit are kept, separators and all.
    {"ShortNameKept", "main", 8, ANY_ENCODING, "main"},
    {"FitsWithSeparators", "a_b-c", 8, ANY_ENCODING, "a_b-c"},
    {"ExactlyTheLimit", "abcdefgh", 8, ANY_ENCODING, "abcdefgh"},
    {"OneByteOver", "abcdefghi", 8, ANY_ENCODING, "abcdefgh"},
    {"SeparatorsAloneDropped", "trailing_", 8, ANY_ENCODING, "trailing"},
    {"LeadingHyphenDropped", "-lead", 3, ANY_ENCODING, "lea"},
    {"EmptySegments", "_a_b_", 3, ANY_ENCODING, "ab"},
    {"ChildTo8", "parent-child-leaf", 8, ANY_ENCODING, "pachilea"},
    {"ChildTo6", "parent-child-leaf", 6, ANY_ENCODING, "pachle"},
    {"ChildTo12", "parent-child-leaf", 12, ANY_ENCODING, "parechilleaf"},
    {"ChildTo31", "parent-child-leaf", 31, ANY_ENCODING, "parent-child-leaf"},
    {"ChildUnlimited", "parent-child-leaf", 0, ANY_ENCODING, "parent-child-leaf"},
    {"ChildTo1", "parent-child-leaf", 1, ANY_ENCODING, "l"},
    {"UnderscoresTo8", "my_very_long_package_name", 8, ANY_ENCODING, "mvlopana"},
    {"UnderscoresTo6", "my_very_long_package_name", 6, ANY_ENCODING, "mvlpna"},
    {"UnderscoresTo12", "my_very_long_package_name", 12, ANY_ENCODING, "myvelopacnam"},
    {"UnderscoresTo31", "my_very_long_package_name", 31, ANY_ENCODING, "my_very_long_package_name"},
    {"DeepChildTo31", "accounting-ledgers-general_ledger-period_closing_procedures", 31, ANY_ENCODING,
     "accoledggeneledgperioclosiproce"},
    {"EqualSegmentsLeftmostFirst", "ab-cd-ef-gh", 6, ANY_ENCODING, "acefgh"},
    {"SegmentsVanish", "ab-cd-ef-gh", 2, ANY_ENCODING, "eg"},
    // Digits are characters like letters.
    {"DigitsTo8", "name_with_digits_123", 8, ANY_ENCODING, "nawidi12"},
    {"DigitsTo6", "name_with_digits_123", 6, ANY_ENCODING, "nwdi12"},
    {"DigitsTo3", "name_with_digits_123", 3, ANY_ENCODING, "wd1"},
    {"DigitSegments", "abc_123_def_4567", 8, ANY_ENCODING, "ab12de45"},
    {"DigitsInSegments", "x1-y22-z333333", 8, ANY_ENCODING, "x1y22z33"},
    {"DigitsInSegmentsTo12", "x1-y22-z333333", 12, ANY_ENCODING, "x1y22z333333"},
    // A tilde after a one-letter parent: gnatkr and gnatchop -k take the name with the hyphen the
    // tilde stands for, and put the tilde back only in a name that fits.
    {"TildeFits", "a~b", 8, ANY_ENCODING, "a~b"},
    {"TildeFitsUnlimited", "a~very_long_name", 0, ANY_ENCODING, "a~very_long_name"},
    {"TildeTo8", "a~very_long_name", 8, ANY_ENCODING, "avelonam"},
    {"TildeTo6", "a~very_long_name", 6, ANY_ENCODING, "avlona"},
    {"TildeTo12", "a~very_long_name", 12, ANY_ENCODING, "averlongname"},
    {"TildeTo16", "a~very_long_name", 16, ANY_ENCODING, "a~very_long_name"},
    {"TildeTo2", "a~very_long_name", 2, ANY_ENCODING, "ln"},
    {"TildeAfterS", "s~util", 3, ANY_ENCODING, "sut"},
    {"TildeAfterSFits", "s~util", 6, ANY_ENCODING, "s~util"},
    {"TildeAfterG", "g~abcdefghijkl", 6, ANY_ENCODING, "gabcde"},
    {"TildeAfterI", "i~q", 2, ANY_ENCODING, "iq"},
    {"TildeGrandchild", "a~b-cdefghij_klm", 8, ANY_ENCODING, "abcdeklm"},
    {"TildeGrandchildTo31", "a~b-cdefghij_klm", 31, ANY_ENCODING, "a~b-cdefghij_klm"},
    // The predefined hierarchies: the short prefix, and 8 bytes whatever the limit.
    {"AdaWideTextIO", "ada-wide_text_io", 8, ANY_ENCODING, "a-witeio"},
    {"AdaWideTextIOTo6", "ada-wide_text_io", 6, ANY_ENCODING, "a-witeio"},
    {"AdaWideTextIOUnlimited", "ada-wide_text_io", 0, ANY_ENCODING, "a-witeio"},
    {"AdaStringsWideFixed", "ada-strings-wide_fixed", 8, ANY_ENCODING, "a-stwifi"},
    {"AdaStringsWideFixedTo31", "ada-strings-wide_fixed", 31, ANY_ENCODING, "a-stwifi"},
    {"AdaTextIO", "ada-text_io", 8, ANY_ENCODING, "a-textio"},
    {"AdaShortChildTo1", "ada-x", 1, ANY_ENCODING, "a-x"},
    {"AdaFitsWithUnderscore", "ada-x_y", 2, ANY_ENCODING, "a-x_y"},
    {"AdaGenericElementaryFunctions", "ada-numerics-generic_elementary_functions", 12, ANY_ENCODING, "a-ngelfu"},
    {"AdaCalendarFormatting", "ada-calendar-formatting", 8, ANY_ENCODING, "a-calfor"},
    {"AdaIndefiniteHashedMaps", "ada-containers-indefinite_hashed_maps", 0, ANY_ENCODING, "a-cihama"},
    {"SystemStorageElements", "system-storage_elements", 6, ANY_ENCODING, "s-stoele"},
    {"SystemDeepChild", "system-tasking-protected_objects-entries", 31, ANY_ENCODING, "s-tpoben"},
    {"GnatIOAux", "gnat-io_aux", 31, ANY_ENCODING, "g-io_aux"},
    {"GnatSpitbolPatterns", "gnat-spitbol-patterns", 4, ANY_ENCODING, "g-spipat"},
    // The roots alone are ordinary names; not so a name that only starts like one.
    {"AdaAlone", "ada", 2, ANY_ENCODING, "ad"},
    {"SystemAlone", "system", 3, ANY_ENCODING, "sys"},
    {"GnatAlone", "gnat", 0, ANY_ENCODING, "gnat"},
    {"AdaWithoutHyphen", "adam-b", 3, ANY_ENCODING, "adb"},
    {"AdaWithUnderscore", "ada_x", 3, ANY_ENCODING, "adx"},
    {"InterfacesWithUnderscore", "interfaces_x", 6, ANY_ENCODING, "interx"},
    // Ada.Wide_Text_IO's and Ada.Wide_Wide_Text_IO's children.
    {"WideTextIOChild", "ada-wide_text_io-integer_io", 8, ANY_ENCODING, "a-wtinio"},
    {"WideTextIOChildTo31", "ada-wide_text_io-editing", 31, ANY_ENCODING, "a-wtedit"},
    {"WideTextIOShortChild", "ada-wide_text_io-x", 8, ANY_ENCODING, "a-wt-x"},
    {"WideTextIOGrandchild", "ada-wide_text_io-wide_text_io-x", 8, ANY_ENCODING, "a-wwtiox"},
    {"WideWideTextIOChild", "ada-wide_wide_text_io-enumeration_io", 8, ANY_ENCODING, "a-ztenio"},
    {"WideTextIOLikeNotChild", "ada-wide_text_io_x-y", 8, ANY_ENCODING, "a-wtioxy"},
    // "wide_wide" as one segment "z".
    {"WideWideTextIO", "ada-wide_wide_text_io", 8, ANY_ENCODING, "a-ztexio"},
    {"WideWideFixed", "ada-strings-wide_wide_fixed", 8, ANY_ENCODING, "a-stzfix"},
    {"WideWideLatin9", "ada-characters-wide_wide_latin_9", 8, ANY_ENCODING, "a-chzla9"},
    {"WideWideUnboundedTextIO", "ada-strings-wide_wide_unbounded-wide_wide_text_io", 8, ANY_ENCODING, "a-szuzti"},
    {"WideWideUserUnit", "my-wide_wide_thing", 8, ANY_ENCODING, "myzthing"},
    {"WideWideUserUnitFits", "my-wide_wide_thing", 0, ANY_ENCODING, "my-wide_wide_thing"},
    {"WideWideUserUnitTo12", "wide_wide_thing_long", 12, ANY_ENCODING, "zthinglong"},
    {"ThreeWides", "wide_wide_wide", 8, ANY_ENCODING, "zwide"},
    {"WideWideAfterHyphenOnly", "ada-wide-wide_x", 8, ANY_ENCODING, "a-wiwidx"},
    {"WideWideWholeSegmentsOnly", "ada-wide_widex", 8, ANY_ENCODING, "a-widwid"},
    {"WideWideTwoUnderscores", "wide__wide_x", 8, ANY_ENCODING, "widwidex"},
    // Interfaces: GNAT's own children to 8 bytes, any other to the limit asked.
    {"InterfacesAlone", "interfaces", 6, ANY_ENCODING, "interfac"},
    {"InterfacesCStrings", "interfaces-c-strings", 6, ANY_ENCODING, "i-cstrin"},
    {"InterfacesCStreams", "interfaces-c_streams", 31, ANY_ENCODING, "i-cstrea"},
    {"InterfacesCShortChild", "interfaces-c-x", 3, ANY_ENCODING, "i-c-x"},
    {"InterfacesFortran", "interfaces-fortran", 3, ANY_ENCODING, "i-fortra"},
    {"InterfacesFortranLike", "interfaces-fortranx", 3, ANY_ENCODING, "i-f"},
    {"InterfacesPackedDecimal", "interfaces-packed_decimal", 0, ANY_ENCODING, "i-pacdec"},
    {"InterfacesJavaChild", "interfaces-java-x", 3, ANY_ENCODING, "i-java-x"},
    {"InterfacesVxWorksIO", "interfaces-vxworks-io", 3, ANY_ENCODING, "i-vxwoio"},
    {"InterfacesCOBOLTo6", "interfaces-cobol", 6, ANY_ENCODING, "i-cobo"},
    {"InterfacesCOBOLUnlimited", "interfaces-cobol", 0, ANY_ENCODING, "i-cobol"},
    {"InterfacesC", "interfaces-c", 2, ANY_ENCODING, "i-"},
    {"InterfacesUserTo12", "interfaces-abc-defghij", 12, ANY_ENCODING, "i-abcdefghij"},
    {"InterfacesUserUnlimited", "interfaces-abc-defghij", 0, ANY_ENCODING, "i-abc-defghij"},
    {"InterfacesUserTo3", "interfaces-abc-defghij", 3, ANY_ENCODING, "i-d"},
    {"InterfacesUserTo2", "interfaces-abc-defghij", 2, ANY_ENCODING, "i-"},
    {"InterfacesUserTo1", "interfaces-abc-defghij", 1, ANY_ENCODING, "-"},
    // The renamed Ada 83 library units to 8 bytes; Text_IO and Calendar are ordinary.
    {"UncheckedConversion", "unchecked_conversion", 0, ANY_ENCODING, "unchconv"},
    {"UncheckedDeallocation", "unchecked_deallocation", 31, ANY_ENCODING, "unchdeal"},
    {"DirectIO", "direct_io", 3, ANY_ENCODING, "directio"},
    {"IOExceptions", "io_exceptions", 12, ANY_ENCODING, "ioexcept"},
    {"SequentialIO", "sequential_io", 0, ANY_ENCODING, "sequenio"},
    {"MachineCode", "machine_code", 6, ANY_ENCODING, "machcode"},
    {"DirectIOWithHyphen", "direct-io", 6, ANY_ENCODING, "direio"},
    {"TextIO", "text_io", 6, ANY_ENCODING, "textio"},
    {"Calendar", "calendar", 6, ANY_ENCODING, "calend"},
    // System units of 9 bytes.
    {"SystemArith128", "system-arith_128", 8, ANY_ENCODING, "s-arit128"},
    {"SystemCompareArraySigned128", "system-compare_array_signed_128", 31, ANY_ENCODING, "s-casi128"},
    {"System128Fits", "system-abc_128", 6, ANY_ENCODING, "s-abc_128"},
    {"System127", "system-abcdefgh_127", 8, ANY_ENCODING, "s-abc127"},
    {"SystemPack100", "system-pack_100", 8, ANY_ENCODING, "s-pack100"},
    {"SystemPack1000", "system-pack_1000", 8, ANY_ENCODING, "s-pac100"},
    {"SystemPack03", "system-pack_03", 8, ANY_ENCODING, "s-pack03"},
    {"SystemImgLLLI", "system-img_llli", 0, ANY_ENCODING, "s-imgllli"},
    {"SystemExpLLLU", "system-exp_lllu", 8, ANY_ENCODING, "s-explllu"},
    {"SystemImgLLLChild", "system-img_lllu_more_words", 8, ANY_ENCODING, "s-illmowo"},
    {"SystemOtherLLLI", "system-abc_llli", 8, ANY_ENCODING, "s-abclll"},
    {"CompareArraySigned128", "system-compare_array_signed_128", 8, ANY_ENCODING, "s-casi128"},
    {"CompareArrayUnsigned128", "system-compare_array_unsigned_128", 0, ANY_ENCODING, "s-caun128"},
    {"CompareArraySigned8", "system-compare_array_signed_8", 8, ANY_ENCODING, "s-carsi8"},
    {"LongLongLongIntegerTextIO", "ada-long_long_long_integer_text_io", 8, ANY_ENCODING, "a-llltio"},
    {"LongLongLongIntegerWideWideTextIO", "ada-long_long_long_integer_wide_wide_text_io", 31, ANY_ENCODING, "a-lllzti"},
    {"LongLongLongIntegerOtherChild", "ada-long_long_long_integer_x", 8, ANY_ENCODING, "a-llolox"},
    {"LongLongLongIntegerAlone", "ada-long_long_long_integer", 8, ANY_ENCODING, "a-llloin"},
    // Latin-1 names: each byte a character, as gnatkr takes them.
    {"Latin1To8", "\xE9t\xE9_long_name", 8, LATIN1_NAME, "\xE9tlonnam"},
    {"Latin1To3", "\xE9t\xE9_long_name", 3, LATIN1_NAME, "\xE9ln"},
    {"Latin1Fits", "\xE9t\xE9-\xF6l", 8, LATIN1_NAME, "\xE9t\xE9-\xF6l"},
    {"Latin1Predefined", "ada-\xE9t\xE9_long_name", 31, LATIN1_NAME, "a-\xE9tlona"},
    {"Latin1PairsCutApart", "r\xE3\xA9sum\xE3\xA9_long_name", 8, LATIN1_NAME, "r\xE3lonnam"},
    // UTF-8 names, not as gnatkr writes them: it takes each byte for a
    // Latin-1 character, lowering lead bytes and cutting characters apart.
    // Here a segment loses whole characters, lengths still in bytes.
    {"Utf8WholeCharacterDropped", "r\xC3\xA9sum\xC3\xA9_long_name", 8, UTF8_NAME, "rlonnam"},
    {"Utf8Fits", "r\xC3\xA9sum\xC3\xA9", 8, UTF8_NAME, "r\xC3\xA9sum\xC3\xA9"},
    {"Utf8SegmentVanishes", "\xE6\x97\xA5\xE6\x9C\xAC_long_name", 8, UTF8_NAME, "lonnam"},
    {"Utf8ThreeByteCharacterKept", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E_x", 4, UTF8_NAME, "\xE6\x97\xA5x"},
    {"Utf8FourByteCharacter", "a\xF0\x90\x90\x80" "b_name", 5, UTF8_NAME, "aname"},
    {"Utf8Predefined", "ada-\xC3\xA9t\xC3\xA9_long_name", 8, UTF8_NAME, "a-\xC3\xA9lona"},
    // Bytes that form no UTF-8 character go one at a time.
    {"Utf8InvalidSequenceByBytes", "r\xE3\xA9sum\xE3\xA9_long_name", 8, UTF8_NAME, "r\xE3lonnam"},
};

// Adds nothing to the base class. It exists only so that TEST_P can reach each KrunchCase through
// GetParam.
class KrunchTest : public ::testing::TestWithParam<KrunchCase> {};

// Each row runs once or twice, so a row that fails under only one reading still shows which
// reading it was, through the message streamed after EXPECT_EQ.
TEST_P(KrunchTest, FileName) {
  // Holds a reference into the krunch_cases array, which lives for the whole program, so the row
  // never dangles while the loop runs.
  const KrunchCase& c = GetParam();
  // false stands for reading the name byte by byte as Latin-1, and true for reading it as UTF-8.
  // The message streamed after EXPECT_EQ uses the same mapping.
  for (const bool utf8 : {false, true}) {
    // Skips the reading that a single-encoding row is not meant for, while an ANY_ENCODING row
    // goes through both iterations. Worked through with EqualSegmentsLeftmostFirst: "ab-cd-ef-gh"
    // has 8 letters in four segments of 2, and a limit of 6 means 2 letters must go. They come one
    // from each of the two leftmost segments, giving "a", "c", "ef", "gh", so "acefgh" is
    // expected, and it must be the same under both readings.
    if ((c.encoding == UTF8_NAME && !utf8) || (c.encoding == LATIN1_NAME && utf8)) continue;
    // Latin1PairsCutApart and Utf8InvalidSequenceByBytes pass the same bytes and expect the same
    // result under opposite readings. The bytes form no valid UTF-8 character, so the UTF-8
    // reading takes them one at a time, just as Latin-1 does.
    EXPECT_EQ(krunch_file_name(c.file_name, c.length, utf8), c.krunched) << (utf8 ? "UTF-8" : "Latin-1");
  }
}

// ValuesIn copies every row of krunch_cases into the suite. The lambda turns each row's name into
// its suffix, so a row is reported as Rows/KrunchTest.FileName/ChildTo8, and two rows with the
// same name would make instantiation fail.
INSTANTIATE_TEST_SUITE_P(Rows, KrunchTest, ::testing::ValuesIn(krunch_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
