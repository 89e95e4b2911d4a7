#ifndef MIRELCHOP_ANALYSIS_CONTENT_CHECKSUM_H
#define MIRELCHOP_ANALYSIS_CONTENT_CHECKSUM_H

#include <cstddef>
#include <cstdint>

// A checksum of a source's bytes (CRC-32C), fed in pieces of any size: the
// bytes that the parse read and those that the chop's copy holds are told
// the same or not when a source's times changed between the two, as a
// `touch` changes them. 8 bytes at a step where the processor has SSE 4.2.

// The checksum of `size` more bytes at `data` after those that gave `crc`
// (0 for none).
uint32_t content_checksum(uint32_t crc, const char* data, std::size_t size);

#endif
