/*
 * Computes a CRC-32C over bytes fed in pieces: content_checksum inverts the running value on entry
 * and exit, so each result can be passed back as `crc` for the next piece, and between the
 * inversions runs the SSE 4.2 instruction path when the processor has it, else a table-driven byte
 * loop.
 */
#include "analysis/content_checksum.h"

#include <array>
#include <cstring>

#if defined(__x86_64__)
#include <nmmintrin.h>
#endif

namespace {

// The reflected CRC-32C polynomial.
constexpr uint32_t polynomial = 0x82F63B78u;

// The checksum's table, a byte at a step.
constexpr std::array<uint32_t, 256> byte_table() {
  std::array<uint32_t, 256> table = {};
  for (uint32_t byte = 0; byte < 256; ++byte) {
    uint32_t crc = byte;
    // Each entry shifts its byte through eight division steps, applying the polynomial whenever a
    // 1 bit falls out.
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ polynomial : crc >> 1;
    table[byte] = crc;
  }
  return table;
}

constexpr std::array<uint32_t, 256> table = byte_table();

uint32_t checksum_bytewise(uint32_t crc, const char* data, std::size_t size) {
  // The low byte of the running value, combined with the data byte, picks the entry; the rest
  // shifts down 8 bits.
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (crc >> 8);
  return crc;
}

#if defined(__x86_64__)
// The next 8 bytes at `data` as one word.
inline uint64_t word_at(const char* data) {
  uint64_t word;
  // memcpy reads a word at any alignment.
  std::memcpy(&word, data, sizeof word);
  return word;
}

__attribute__((target("sse4.2"))) uint32_t checksum_sse42(uint32_t crc, const char* data, std::size_t size) {
  uint64_t wide = crc;
  // 32 bytes a step: the loop's own instructions cost as much as the sums.
  for (; size >= 32; data += 32, size -= 32) {
    wide = _mm_crc32_u64(wide, word_at(data));
    wide = _mm_crc32_u64(wide, word_at(data + 8));
    wide = _mm_crc32_u64(wide, word_at(data + 16));
    wide = _mm_crc32_u64(wide, word_at(data + 24));
  }
  for (; size >= 8; data += 8, size -= 8) wide = _mm_crc32_u64(wide, word_at(data));
  // The 64-bit instruction keeps its sum in the low 32 bits, so narrowing loses nothing; the last
  // 0 to 7 bytes go one at a time.
  crc = static_cast<uint32_t>(wide);
  for (; size > 0; ++data, --size) crc = _mm_crc32_u8(crc, static_cast<unsigned char>(*data));
  return crc;
}
#endif

}  // namespace

uint32_t content_checksum(uint32_t crc, const char* data, std::size_t size) {
  // A start of 0 becomes 0xFFFFFFFF, the usual initial value; the final inversion lets the next
  // piece's call undo it.
  crc = ~crc;
#if defined(__x86_64__)
  if (__builtin_cpu_supports("sse4.2")) return ~checksum_sse42(crc, data, size);
#endif
  return ~checksum_bytewise(crc, data, size);
}
