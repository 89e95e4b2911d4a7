#ifndef MIRELCHOP_DRIVER_KRUNCH_H
#define MIRELCHOP_DRIVER_KRUNCH_H

#include <string>
#include <string_view>

// `name`, a file name without its extension as gnat_file_name makes it
// (lower case, hyphens between parent and child, a tilde after a leading
// one-letter parent a, g, i or s), shortened by GNAT's krunch rules to at
// most `length` bytes, 0 meaning no limit (`length` is 0 or more).
//
// A unit of a predefined hierarchy takes its short prefix ("ada-" becomes
// "a-", "gnat-" "g-", "system-" "s-", "interfaces-" "i-") and fits in 8
// bytes whatever `length` is. GNAT's exceptions: a child of Ada.Wide_Text_IO
// or Ada.Wide_Wide_Text_IO starts "a-wt-" or "a-zt-";
// "ada-long_long_long_integer_" becomes "a-long_long_long_"; a System unit
// fits in 9 bytes when its name ends in 128 ("system-compare_array" then
// becomes "s-ca"), is "system-pack" and 4 bytes more, or starts "system-"
// then exn, exp, img, val or wid then "_lll"; a child of Interfaces is
// krunched to `length` unless what follows "interfaces-" starts "c-", "c_",
// "java" or "vxworks" or is "fortran" or "packed_decimal". Interfaces alone
// and the Ada 83 names that GNAT keeps as renamings (direct_io,
// io_exceptions, machine_code, sequential_io, unchecked_conversion,
// unchecked_deallocation) fit in 8 bytes too.
//
// A name that fits is returned as it is (the short prefix given). One that
// does not loses its hyphens and underscores, and the tilde after a
// one-letter parent with them, a "wide" joined to a "wide" by an underscore
// becomes "z", and the longest segment between them (the leftmost of
// equals) loses its last character until the name fits; the prefix stays
// whole, or only its last `length` bytes when it is longer. Other tildes
// are characters of their segments.
//
// Lengths are in bytes. When `utf8`, a segment loses its last character
// whole, never part of a UTF-8 sequence, so the result may fall short of
// `length` by up to 3 bytes; otherwise each byte is a character, as GNAT
// takes them.
std::string krunch_file_name(std::string_view name, int length, bool utf8);

#endif
