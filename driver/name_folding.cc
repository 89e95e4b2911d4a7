/*
 * Lowers a dotted unit name for use as a file name. fold_name cuts the name at each dot and passes
 * every identifier to fold_identifier. That function first checks whether the identifier's own
 * bytes are complete UTF-8. If they are, it lowers the identifier character by character through
 * the codec; otherwise it lowers it byte by byte as Latin-1.
 */
#include "driver/name_folding.h"

#include <cstring>

#include "driver/utf8_codec.h"
#include "driver/utf8_validity.h"

namespace {

// Lowers a Latin-1 capital, given as its code; every other code is returned
// unchanged.
char32_t lower_latin1(char32_t code) {
  // For example, 0xC9 becomes 0xE9. Both are two-byte UTF-8 characters, so lowering never changes
  // a character's length.
  if (code >= 0xC0 && code <= 0xDE && code != 0xD7) return code + 0x20;
  return code < 0x80 ? static_cast<unsigned char>(lower_ascii(static_cast<char>(code))) : code;
}

// fold_name for one identifier of `length` bytes, without dots.
std::size_t fold_identifier(const char* identifier, std::size_t length, char* out) {
  Utf8Validity validity = {};
  utf8_validity_feed(validity, identifier, length);
  const bool utf8 = utf8_validity_complete(validity);
  const auto* bytes = reinterpret_cast<const unsigned char*>(identifier);
  std::size_t written = 0;
  std::size_t index = 0;
  while (index < length) {
    char32_t code;
    // A byte below 0x80 takes the byte path even in a UTF-8 identifier.
    const std::size_t count = utf8 && bytes[index] >= 0x80 ? utf8_decode(bytes + index, length - index, code) : 0;
    if (count != 0) {
      written += utf8_encode(lower_latin1(code), out + written);
      index += count;
    } else {
      out[written++] = static_cast<char>(lower_latin1(bytes[index++]));
    }
  }
  return written;
}

}  // namespace

std::size_t fold_name(const char* name, std::size_t length, char* out) {
  std::size_t written = 0;
  std::size_t start = 0;
  for (;;) {
    const void* dot = std::memchr(name + start, '.', length - start);
    const std::size_t end = dot != nullptr ? static_cast<std::size_t>(static_cast<const char*>(dot) - name) : length;
    written += fold_identifier(name + start, end - start, out + written);
    // An empty identifier, from a leading, doubled or trailing dot, writes nothing.
    if (end == length) return written;
    out[written++] = '.';
    start = end + 1;
  }
}
