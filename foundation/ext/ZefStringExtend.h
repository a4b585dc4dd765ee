#pragma once
#include <string>
#include <string_view>

namespace foundation {

class ZefStringExtend {
public:
    // The text with its first letter upper-cased (ASCII letters); "" for an empty text.
    static std::string ToUpper1st(std::string_view s);
};

}  // namespace foundation
