#include "analysis/content_checksum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// CRC-32C's check value, and the same bytes fed in every split: the scanner
// feeds its blocks and the copy is read in others.
TEST(ContentChecksumTest, KnownValueWhateverThePieces) {
  const std::string text = "123456789";
  EXPECT_EQ(content_checksum(0, text.data(), text.size()), 0xE3069283u);
  EXPECT_EQ(content_checksum(0, text.data(), 0), 0u);
  std::string long_text;
  for (int i = 0; i < 300; ++i) long_text += static_cast<char>(i * 37 + 11);
  const uint32_t whole = content_checksum(0, long_text.data(), long_text.size());
  for (std::size_t split = 0; split <= long_text.size(); ++split) {
    const uint32_t first = content_checksum(0, long_text.data(), split);
    EXPECT_EQ(content_checksum(first, long_text.data() + split, long_text.size() - split), whole) << split;
  }
  // One byte changed anywhere changes the checksum.
  for (std::size_t at = 0; at < long_text.size(); at += 17) {
    std::string changed = long_text;
    changed[at] ^= 0x20;
    EXPECT_NE(content_checksum(0, changed.data(), changed.size()), whole) << at;
  }
}

}  // namespace
