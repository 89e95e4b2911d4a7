#include "driver/krunch.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "driver/utf8_codec.h"

namespace {

// The predefined units' file names fit in 8 bytes whatever the limit asked,
// a few System units' in 9.
constexpr int predefined_limit = 8;
constexpr int long_system_limit = 9;

// How a name is krunched: `prefix` kept whole, `rest` shortened, the two
// together to at most `limit` bytes (0: any length).
struct Plan {
  std::string prefix;
  std::string rest;
  int limit;
};

// True when `text` starts with one of `heads`.
bool starts_with_any(std::string_view text, std::initializer_list<std::string_view> heads) {
  return std::any_of(heads.begin(), heads.end(), [&](std::string_view head) { return text.starts_with(head); });
}

// The System units whose GNAT file names take 9 bytes: the 128-bit ones,
// the packed arrays of 100 components and more, and the long long long
// integers' images, values, widths and powers.
bool long_system_unit(std::string_view name) {
  constexpr std::size_t pack_name_size = 15;  // "system-pack_100"
  return name.ends_with("128") || (name.starts_with("system-pack") && name.size() == pack_name_size) ||
         starts_with_any(name,
                         {"system-exn_lll", "system-exp_lll", "system-img_lll", "system-val_lll", "system-wid_lll"});
}

// The children of Interfaces that GNAT provides, named by what follows
// "interfaces-" as gnatkr tells them from a user's: those under C (and
// C_Streams), Java and VxWorks, Fortran and Packed_Decimal.
bool gnat_interfaces_child(std::string_view rest) {
  return starts_with_any(rest, {"c-", "c_", "java", "vxworks"}) || rest == "fortran" || rest == "packed_decimal";
}

// The Ada 83 library units that the predefined hierarchies rename, and
// Interfaces, whose GNAT file names are krunched to 8 bytes.
bool renamed_library_unit(std::string_view name) {
  for (std::string_view unit : {"direct_io", "interfaces", "io_exceptions", "machine_code", "sequential_io",
                                "unchecked_conversion", "unchecked_deallocation"})
    if (name == unit) return true;
  return false;
}

// The prefix that `name` keeps and the limit it is krunched to.
Plan plan_for(std::string_view name, int length) {
  // Ada.Wide_Text_IO's and Ada.Wide_Wide_Text_IO's children: the parent
  // alone would use up the 8 bytes, so it becomes one segment, "wt" or "zt".
  for (const auto& [parent, segment] :
       {std::pair<std::string_view, std::string_view>{"ada-wide_text_io-", "wt-"}, {"ada-wide_wide_text_io-", "zt-"}})
    if (name.starts_with(parent) && name.size() > parent.size())
      return {"a-", std::string(segment).append(name.substr(parent.size())), predefined_limit};
  // Ada's Long_Long_Long_Integer_ units lose the word "integer" (a-llltio).
  constexpr std::string_view long_integer = "ada-long_long_long_integer_";
  if (name.starts_with(long_integer))
    return {"a-", std::string("long_long_long_").append(name.substr(long_integer.size())), predefined_limit};
  // System.Compare_Array_Signed_128 and _Unsigned_128: "compare_array"
  // becomes one segment, "ca" (s-casi128).
  constexpr std::string_view compare_array = "system-compare_array";
  if (name.starts_with(compare_array) && name.ends_with("128"))
    return {"s-", std::string("ca").append(name.substr(compare_array.size())), long_system_limit};
  for (const auto& [hierarchy, prefix] : {std::pair<std::string_view, std::string_view>{"ada-", "a-"},
                                          {"gnat-", "g-"},
                                          {"system-", "s-"},
                                          {"interfaces-", "i-"}}) {
    if (!name.starts_with(hierarchy)) continue;
    const std::string_view rest = name.substr(hierarchy.size());
    int limit = predefined_limit;
    if (hierarchy == "system-" && long_system_unit(name)) limit = long_system_limit;
    if (hierarchy == "interfaces-" && !gnat_interfaces_child(rest)) limit = length;
    return {std::string(prefix), std::string(rest), limit};
  }
  return {"", std::string(name), renamed_library_unit(name) ? predefined_limit : length};
}

// The segments of `rest` between its hyphens and underscores, a "wide"
// joined by an underscore to the "wide" after it taken as one segment "z",
// as the wide wide units' names have it.
std::vector<std::string> segments_of(std::string_view rest) {
  std::vector<std::string> segments;
  bool wide_joined = false;  // the last segment is "wide" and an underscore followed it
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(rest.find_first_of("-_", start), rest.size());
    const std::string_view segment = rest.substr(start, end - start);
    if (wide_joined && segment == "wide") {
      segments.pop_back();
      segments.emplace_back("z");
      wide_joined = false;
    } else {
      segments.emplace_back(segment);
      wide_joined = segment == "wide" && end < rest.size() && rest[end] == '_';
    }
    if (end == rest.size()) return segments;
    start = end + 1;
  }
}

// Bytes that the last character of the non-empty `segment` takes: a whole
// UTF-8 character when `utf8` and one ends it, else one.
std::size_t last_character_size(const std::string& segment, bool utf8) {
  if (utf8) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(segment.data());
    for (std::size_t size = 2; size <= std::min(utf8_max_length, segment.size()); ++size) {
      char32_t code;
      if (utf8_decode(bytes + segment.size() - size, size, code) == size) return size;
    }
  }
  return 1;
}

}  // namespace

std::string krunch_file_name(std::string_view name, int length, bool utf8) {
  Plan plan = plan_for(name, length);
  const auto limit = static_cast<std::size_t>(plan.limit);
  if (limit == 0 || plan.prefix.size() + plan.rest.size() <= limit) return plan.prefix + plan.rest;
  // Only a child of Interfaces under a limit of 1 gets here; gnatkr then
  // writes the prefix's last byte, its hyphen.
  if (limit < plan.prefix.size()) return plan.prefix.substr(plan.prefix.size() - limit);
  // gnat_file_name's tilde after a one-letter parent stands for a hyphen:
  // GNAT puts the tilde only in a name that fits, so in a krunched name the
  // parent is a segment of its own.
  std::string& rest = plan.rest;
  if (plan.prefix.empty() && rest[1] == '~' && std::strchr("agis", rest[0]) != nullptr) rest[1] = '-';
  std::vector<std::string> segments = segments_of(rest);
  std::size_t size = 0;
  for (const std::string& segment : segments) size += segment.size();
  while (plan.prefix.size() + size > limit) {
    // max_element gives the first of the longest.
    std::string& longest =
        *std::max_element(segments.begin(), segments.end(),
                          [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    const std::size_t dropped = last_character_size(longest, utf8);
    // Cut, never grown: resize would let the optimiser see a growth by
    // nearly 2^64 bytes that the loop's condition rules out.
    longest.erase(longest.size() - dropped);
    size -= dropped;
  }
  std::string krunched = plan.prefix;
  for (const std::string& segment : segments) krunched += segment;
  return krunched;
}
