#include "driver/options_environment.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "driver/messages.h"
#include "driver/run_settings.h"

namespace {

// The words that switch a setting on, each with its setting.
struct SwitchWord {
  const char* word;
  bool* setting;
};

const SwitchWord switch_words[] = {
    {"-q", &quiet},
    {"-r", &source_references},
    {"-p", &keep_source_time},
    {"-c", &compilation_mode},
    {"--keep-going", &keep_going},
    {"--skip-unchanged", &skip_unchanged},
    {"--dry-run", &dry_run},
};

// The length of names that gnatkr and gnatchop krunch to by default.
constexpr int default_krunch_length = 8;

// The length that `word`, "-k" or "-kN", asks names to be krunched to, or
// 0 when it is no such word.
int krunch_word_length(const char* word) {
  if (std::strncmp(word, "-k", 2) != 0) return 0;
  const char* digits = word + 2;
  if (*digits == '\0') return default_krunch_length;
  const std::size_t count = std::strspn(digits, "0123456789");
  if (count == 0 || count > 3 || digits[count] != '\0' || digits[0] == '0') return 0;
  return std::atoi(digits);
}

// Applies `word`; false when it is no word of the variable.
bool apply_word(const char* word) {
  for (const SwitchWord& entry : switch_words) {
    if (std::strcmp(word, entry.word) == 0) {
      *entry.setting = true;
      return true;
    }
  }
  const int length = krunch_word_length(word);
  if (length == 0) return false;
  krunch_length = length;
  return true;
}

}  // namespace

void read_options_environment(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr) return;
  const char* const blanks = " \t\n";
  for (const char* cursor = value + std::strspn(value, blanks); *cursor != '\0';) {
    const std::size_t length = std::strcspn(cursor, blanks);
    const std::string word(cursor, length);
    if (!apply_word(word.c_str()))
      fail(7, translate("Error", "Error : unknown word \"%1\" in %2\n", "%1 is the word, %2 an environment variable's name")
                  .arg(local_text(word.c_str()), QString::fromLatin1(variable)));
    cursor += length;
    cursor += std::strspn(cursor, blanks);
  }
}

bool is_environment_option(const char* word) {
  for (const SwitchWord& entry : switch_words)
    if (std::strcmp(word, entry.word) == 0) return true;
  return krunch_word_length(word) != 0;
}
