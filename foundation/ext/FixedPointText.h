#pragma once
// A fixed-point number as text: value / 10^decimals, trailing zeros of the fraction and a trailing point
// dropped, then the suffix ("123" with 2 decimals and "K" gives "1.23K"; "120" gives "1.2K").
#include <cstdint>
#include <string>
#include <string_view>

namespace foundation {

std::string FixedPointText(int64_t value, int decimals, std::string_view suffix);

}  // namespace foundation
