#pragma once
// Writing a whole output file (a report, a screenshot) where every failure counts, including the
// ones a full device gives only at the flush or the close.
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

class FileOutput {
public:
    // Creates or replaces `path`; false with the reason in `error`.
    static bool Write(const std::string& path, std::string_view data, std::string& error);
    // Writes to an open stream and flushes it (the stream stays open).
    static bool Write(std::FILE* stream, std::string_view data, std::string& error);
};

}  // namespace engine
