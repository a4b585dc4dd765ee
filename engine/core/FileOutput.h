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
    // Replaces `path` whole or not at all: writes a fresh "<path>.tmp" and renames it over `path`, so a
    // cut write leaves the old file, and a named pipe or a link at either name is replaced, never
    // written through (a pipe would block the writer).
    static bool Replace(const std::string& path, std::string_view data, std::string& error);
    // Adds to the end of a regular file, creating it; anything else at `path` is refused unopened or
    // unwritten (a named pipe would block the writer, a device would take anything).
    static bool Append(const std::string& path, std::string_view data, std::string& error);
    // Writes to an open stream and flushes it (the stream stays open).
    static bool Write(std::FILE* stream, std::string_view data, std::string& error);
};

}  // namespace engine
