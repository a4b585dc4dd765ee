/*
 * Capitalizes a copy of a text; the unsigned char cast is needed because toupper is undefined for
 * negative values.
 */
#include "foundation/ext/ZefStringExtend.h"

#include <cctype>

namespace foundation {

std::string ZefStringExtend::ToUpper1st(std::string_view s) {
    std::string out(s);
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

}  // namespace foundation
