// Base85 text with the RFC 1924 character set, as used for the module payloads of the icon container.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vopa {

class Base85Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The 85 digits in value order: 0-9, A-Z, a-z, then !#$%&()*+-;<=>?@^_`{|}~.
inline constexpr std::string_view BASE85_DIGITS =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!#$%&()*+-;<=>?@^_`{|}~";

// Every four bytes become five digits (big-endian, most significant digit first); a final group of
// n bytes (1 to 3) becomes n + 1 digits.
std::string base85_encode(std::string_view bytes);

// The inverse of base85_encode. A final group of k digits (2 to 4) is filled up with "~", decoded,
// and gives its first k - 1 bytes. Throws Base85Error for a character outside the set, a group whose
// value does not fit 32 bits, or a lone final digit.
std::string base85_decode(std::string_view text);

}  // namespace vopa
