#pragma once
// What the runner starts before the first scene and ends on every way out, for the services that own
// threads: the main-thread queue that the SDK worker hands its answers to, and the SDK worker itself.
#include "main/CommandLine.h"

namespace wreckcrew {

class AppServices {
public:
    // Binds the main-thread queue to this thread, pumps it at the start of every frame, and gives the
    // device the command line's country.
    static void Start(const Options& o);
    // Joins the SDK worker once it has written the analytics log, then flushes the preferences.
    static void Shutdown();
};

}  // namespace wreckcrew
