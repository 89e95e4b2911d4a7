#ifndef MIRELCHOP_DRIVER_CATALOGUE_CHECK_H
#define MIRELCHOP_DRIVER_CATALOGUE_CHECK_H

#include <cstddef>

// True when `data` is a compiled message catalogue whose every offset and
// length stays within its own section, so that looking up any message in it
// reads nothing outside the bytes and cannot divide by zero. Qt trusts these
// fields; one changed byte in a catalogue would otherwise crash a lookup.
// A catalogue that names other catalogues it depends on is refused too: those
// would be loaded unchecked.
bool catalogue_is_sound(const unsigned char* data, std::size_t size);

// True when the file open as `fd`, of `size` bytes, opens as a compiled
// message catalogue does and its sections, as catalogue_is_sound walks
// them, all lie within it: judged from the opening bytes and each section's
// head alone, so that a large file that is no catalogue is refused without
// being read. `end` becomes the offset where reading the catalogue stops
// (the bytes after a closing zero tag or length are never read). The
// sections' contents are left to catalogue_is_sound.
bool catalogue_frame_is_sound(int fd, std::size_t size, std::size_t& end);

#endif
