#pragma once
#include "main/CommandLine.h"

namespace wreckcrew {
// `wreckcrew events [--tail N]`: prints the logged analytics events, oldest first, one a line
// (time, source, event, parameters); returns the exit code.
int RunEventsCommand(const Options& o);
}  // namespace wreckcrew
