#pragma once
#include "main/CommandLine.h"

namespace wreckcrew {
// `wreckcrew prefs list|get KEY|set KEY VALUE|clear`: prints to standard output; returns the exit code.
int RunPrefsCommand(const Options& o);
}  // namespace wreckcrew
