#pragma once
#include "main/CommandLine.h"

namespace wreckcrew {
// `wreckcrew replay FILE ...`: plays a recorded run again in a folder of its own; returns the exit code.
int RunReplayCommand(const Options& o);
}  // namespace wreckcrew
