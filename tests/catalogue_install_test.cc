// Whole-program rows for the catalogues the program installs: a damaged one
// is refused with a warning and English messages, and a KOVARDIR whose name
// is not UTF-8 is found.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <functional>

#include <ostream>
#include <string>

#include "tests/cli_harness.h"

namespace {

const std::string built_locale = std::string(KOVAR_TREE) + "/lib/locale/";

// Makes `kovar`/lib/locale with copies of the built catalogues.
void copy_catalogues(const std::string& kovar) {
  ASSERT_EQ(mkdir(kovar.c_str(), 0777), 0);
  ASSERT_EQ(mkdir((kovar + "/lib").c_str(), 0777), 0);
  ASSERT_EQ(mkdir((kovar + "/lib/locale").c_str(), 0777), 0);
  for (const char* name : {"orvchoptags_fr.qm", "plovident_fr.qm"})
    write_file(kovar + "/lib/locale/" + name, read_file(built_locale + name).value());
}

const std::string french_open_error =
    "Erreur : impossible d'ouvrir le fichier \"nothing.ada\"\nRaison : il n'existe pas.\n";

// Makes the French catalogue's first section longer than the file.
void lengthen_first_section(const std::string& path) {
  std::string bytes = read_file(path).value();
  ASSERT_EQ(bytes[16], '\xa7');  // the first section, the language name
  bytes[17] = '\x7f';
  write_file(path, bytes);
}

// Makes the French catalogue a sparse file of `size` bytes, all but its
// first ones holes: read whole, it would take that much memory. The
// translator stops at the first zero tag, so it is still a catalogue.
void make_sparse(const std::string& path, off_t size) {
  if (truncate(path.c_str(), size) != 0) GTEST_SKIP() << "this file system holds no sparse file of " << size;
}

// Makes the French catalogue 18 MB long with a section of a kind that the
// translator passes over: a catalogue as sound as before, only larger.
void add_large_section(const std::string& path) {
  const uint32_t length = 18u << 20;
  std::string bytes = read_file(path).value();
  bytes += '\x50';
  for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>((length >> shift) & 0xff);
  bytes.append(length, 'x');
  write_file(path, bytes);
}

// A KOVARDIR made of copies of the built catalogues, one of them perhaps
// spoilt, and what a run under a French locale does.
struct InstallRow {
  const char* name;
  const char* directory;  // KOVARDIR below the scratch directory
  std::function<void(const std::string& path)> spoil;  // applied to the French catalogue, when set
  const char* source;     // the source word; p.ada holds one unit
  std::string out;        // standard output
  std::string err;        // standard error; <catalogue> stands for the spoilt file's path
  int status;
};

void PrintTo(const InstallRow& row, std::ostream* os) { *os << row.name; }

const std::string damaged_warning = "Warning: the message catalogue \"<catalogue>\" is damaged, it is not used.\n";
const std::string english_chop = "From p.ada\nWritting p.ads\nChopped 1 files.\n";
const std::string french_chop = "From p.ada\n\xC3\x89" "criture de p.ads\n1 fichiers d\xC3\xA9" "coup\xC3\xA9s.\n";

const InstallRow install_rows[] = {
    {"DamagedCatalogueIsRefusedAndMessagesStayInEnglish", "kovar", lengthen_first_section, "nothing.ada", "",
     damaged_warning + "Error : can't open file \"nothing.ada\"\nReason: it does not exist.\n", 7},
    {"SoundCopyIsUsed", "kovar", nullptr, "nothing.ada", "", french_open_error, 7},
    {"KovardirNameThatIsNotUtf8", "k\xE9", nullptr, "nothing.ada", "", french_open_error, 7},
    // Used whatever their size; read no further than the translator reads:
    // neither the time nor the memory of reading the holes is spent.
    {"SparseCatalogueOfThreeGigabytes", "kovar", [](const std::string& path) { make_sparse(path, off_t{3} << 30); },
     "p.ada", french_chop, "", 0},
    {"SparseCatalogueOfATerabyte", "kovar", [](const std::string& path) { make_sparse(path, off_t{1} << 40); },
     "p.ada", french_chop, "", 0},
    {"CatalogueOfEighteenMegabytes", "kovar", add_large_section, "p.ada", french_chop, "", 0},
    // A terabyte that is no catalogue is refused from its first bytes, unread.
    {"SparseFileOfATerabyteThatIsNoCatalogue", "kovar",
     [](const std::string& path) {
       write_file(path, "not a catalogue\n");
       make_sparse(path, off_t{1} << 40);
     },
     "p.ada", english_chop, damaged_warning, 0},
};

class CatalogueInstall : public ::testing::TestWithParam<InstallRow> {};

TEST_P(CatalogueInstall, RunsWithTheCataloguesItCanTrust) {
  const InstallRow& row = GetParam();
  const ScratchDir scratch;
  const std::string kovar = scratch.path + "/" + row.directory;
  copy_catalogues(kovar);
  write_file(scratch.path + "/p.ada", "package P is\nend P;\n");
  const std::string path = kovar + "/lib/locale/orvchoptags_fr.qm";
  if (row.spoil) row.spoil(path);
  if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
  const CliResult result =
      run_mirelchop({{row.source}, {{"KOVARDIR", kovar}, {"LANG", "fr_FR.UTF-8"}}, scratch.path});
  std::string err = row.err;
  if (const size_t at = err.find("<catalogue>"); at != std::string::npos) err.replace(at, 11, path);
  EXPECT_EQ(result.out, row.out);
  EXPECT_EQ(result.err, err);
  EXPECT_EQ(result.status, row.status);
}
INSTANTIATE_TEST_SUITE_P(Rows, CatalogueInstall, ::testing::ValuesIn(install_rows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
