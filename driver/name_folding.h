#ifndef MIRELCHOP_DRIVER_NAME_FOLDING_H
#define MIRELCHOP_DRIVER_NAME_FOLDING_H

#include <cstddef>

// Lowers an ASCII capital; every other byte passes as it is.
constexpr char lower_ascii(char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte; }

// The most bytes fold_name can write for a name of `length` bytes: folding
// keeps every character's length, so `length`.
constexpr std::size_t folded_capacity(std::size_t length) { return length; }

// Writes the `length` bytes of the dotted name `name` lowered to `out` (room
// for folded_capacity(length) bytes) and returns how many it wrote. Letters
// are lowered as GNAT lowers them in file names: the ASCII capitals, and the
// capitals of Latin-1, U+00C0 to U+00DE (U+00D7, the multiplication sign,
// apart), which lower by 0x20. Each identifier of the name is read by its own
// bytes, whatever the rest of its source holds: as UTF-8 characters when they
// are valid UTF-8, those capitals then lowered in their UTF-8 form and every
// other character unchanged; else each byte as a Latin-1 character.
std::size_t fold_name(const char* name, std::size_t length, char* out);

#endif
