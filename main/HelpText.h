#pragma once
// The texts written from the command-line tables: `--help`, `--version` and the manual page.
#include <string>

namespace wreckcrew {

std::string VersionText();
std::string HelpText();
// The manual page wreckcrew(6) in roff.
std::string ManPage();

}  // namespace wreckcrew
