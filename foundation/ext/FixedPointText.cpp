/*
 * Places the decimal point by cutting the digit string, so no floating-point rounding can occur.
 */
#include "foundation/ext/FixedPointText.h"

namespace foundation {

std::string FixedPointText(int64_t value, int decimals, std::string_view suffix) {
    std::string digits = std::to_string(value);
    while (static_cast<int>(digits.size()) <= decimals) digits.insert(digits.begin(), '0');
    // The padding leaves at least one whole digit: 5 with 2 decimals became "005", which splits
    // into "0" and "05" and gives "0.05".
    std::string whole = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
    std::string frac = digits.substr(whole.size());
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    std::string out = frac.empty() ? whole : whole + "." + frac;
    out += suffix;
    return out;
}

}  // namespace foundation
