#pragma once
// A URL as messages may show it: scheme, host, port and path only. User names, passwords, queries
// and fragments carry tokens often enough that no log line gets them.
#include <string>

namespace foundation {

std::string UrlForLog(const std::string& url);

}  // namespace foundation
